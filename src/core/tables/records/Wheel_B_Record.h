#pragma once

#include <string>
#include <vector>

#include "core/tables/TableRecord.h"

#define WHEEL_B_COLUMNS(KEY, COLUMN) \
  KEY(int, Id)                       \
  COLUMN(std::string, Name)          \
  COLUMN(int, Weight)                \
  COLUMN(int, Num)                   \
  COLUMN(std::vector<int>, BlackBox) \
  COLUMN(int, Limit)                 \
  COLUMN(int, Multi)

// A slot of the B wheel: as a Wheel slot, with a fixed multiplier Multi applied to the amount.
class Wheel_B_Record : public TableRow {
  TABLE_RECORD(Wheel_B_Record, "DrawReward_Wheel_B", WHEEL_B_COLUMNS)
};

#undef WHEEL_B_COLUMNS
