#pragma once

#include <string>
#include <vector>

#include "rewards/RewardType.h"

class Wheel_Record;
class Wheel_B_Record;

// What one slot of the wheel holds for one showing: the sheet row it came from (a Wheel row or a
// Wheel_B row, never both), its multiplier and its amount. The row's columns are read through
// the accessors, whichever sheet the row belongs to.
struct WheelSlotData {
  const Wheel_Record* Record = nullptr;
  const Wheel_B_Record* RecordB = nullptr;
  int Rate = 0;
  int Num = 0;

  int Id() const;
  const std::string& Name() const;
  int Weight() const;
  const std::vector<int>& BlackBox() const;
  int Limit() const;
  // The row's type; Empty for a name that is no reward type.
  RewardType Type() const;
};
