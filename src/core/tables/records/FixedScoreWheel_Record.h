#pragma once

#include <string>
#include <vector>

#include "core/tables/TableRecord.h"

#define FIXED_SCORE_WHEEL_COLUMNS(KEY, COLUMN) \
  KEY(int, Id)                                 \
  COLUMN(std::string, Name)                    \
  COLUMN(int, Weight)                          \
  COLUMN(int, Num)                             \
  COLUMN(std::vector<int>, BlackBox)           \
  COLUMN(int, Limit)                           \
  COLUMN(std::vector<int>, RandomRate)         \
  COLUMN(std::vector<int>, RandomWeight)

// A slot of the fixed-score wheel, shaped like a Wheel slot (no feature reads it).
class FixedScoreWheel_Record : public TableRow {
  TABLE_RECORD(FixedScoreWheel_Record, "Game_FixedScoreWheel", FIXED_SCORE_WHEEL_COLUMNS)
};

#undef FIXED_SCORE_WHEEL_COLUMNS
