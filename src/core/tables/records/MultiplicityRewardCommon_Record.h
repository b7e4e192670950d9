#pragma once

#include <string>
#include <vector>

#include "core/tables/TableRecord.h"

#define MULTIPLICITY_REWARD_COMMON_COLUMNS(KEY, COLUMN) \
  KEY(std::string, Name)                                \
  COLUMN(std::vector<int>, RandomRate)                  \
  COLUMN(std::vector<int>, RandomWeight)

// The multipliers of a reward type's reel and their weights (parallel arrays).
class MultiplicityRewardCommon_Record : public TableRow {
  TABLE_RECORD(MultiplicityRewardCommon_Record, "DrawReward_MultiplicityRewardCommon",
               MULTIPLICITY_REWARD_COMMON_COLUMNS)
};

#undef MULTIPLICITY_REWARD_COMMON_COLUMNS
