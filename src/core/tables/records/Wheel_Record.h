#pragma once

#include <string>
#include <vector>

#include "core/tables/TableRecord.h"

#define WHEEL_COLUMNS(KEY, COLUMN)     \
  KEY(int, Id)                         \
  COLUMN(std::string, Name)            \
  COLUMN(int, Weight)                  \
  COLUMN(int, Num)                     \
  COLUMN(std::vector<int>, BlackBox)   \
  COLUMN(int, Limit)                   \
  COLUMN(std::vector<int>, RandomRate) \
  COLUMN(std::vector<int>, RandomWeight)

// A slot of the score wheel (Id 1 to 8). A negative Num is drawn by balance; BlackBox lists the
// spin numbers on which the slot is forced; RandomRate/RandomWeight are its multipliers.
class Wheel_Record : public TableRow {
  TABLE_RECORD(Wheel_Record, "DrawReward_Wheel", WHEEL_COLUMNS)
};

#undef WHEEL_COLUMNS
