#pragma once

#include <string>
#include <vector>

#include "core/tables/TableRecord.h"

#define DRAW_REWARD_BASE_COLUMNS(KEY, COLUMN)    \
  KEY(std::string, Name)                         \
  COLUMN(int, Need)                              \
  COLUMN(std::vector<int>, RandomConditionValue) \
  COLUMN(std::vector<int>, Weight1)              \
  COLUMN(std::vector<int>, Weight2)              \
  COLUMN(std::vector<int>, MinNum1)              \
  COLUMN(std::vector<int>, MinNum2)              \
  COLUMN(std::vector<int>, MaxNum1)              \
  COLUMN(std::vector<int>, MaxNum2)

// How much of a reward type is drawn, by tier of the player's balance (parallel arrays, one
// entry per tier), and how many fragments make a whole prize (Need).
class DrawRewardBase_Record : public TableRow {
  TABLE_RECORD(DrawRewardBase_Record, "DrawReward_DrawRewardBase", DRAW_REWARD_BASE_COLUMNS)
};

#undef DRAW_REWARD_BASE_COLUMNS
