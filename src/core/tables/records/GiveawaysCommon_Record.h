#pragma once

#include <string>

#include "core/tables/TableRecord.h"

#define GIVEAWAYS_COMMON_COLUMNS(KEY, COLUMN) \
  KEY(std::string, Name)                      \
  COLUMN(int, Limit)

// A prize type that a random giveaways prize may be, while its fragment balance is below Limit.
class GiveawaysCommon_Record : public TableRow {
  TABLE_RECORD(GiveawaysCommon_Record, "DrawReward_GiveawaysCommon", GIVEAWAYS_COMMON_COLUMNS)
};

#undef GIVEAWAYS_COMMON_COLUMNS
