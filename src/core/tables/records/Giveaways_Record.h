#pragma once

#include <string>

#include "core/tables/TableRecord.h"

#define GIVEAWAYS_COLUMNS(KEY, COLUMN) \
  KEY(std::string, Name)               \
  COLUMN(int, Weight)                  \
  COLUMN(int, Limit)                   \
  COLUMN(bool, Lock)                   \
  COLUMN(int, FirstRewardNum)          \
  COLUMN(int, Num)

// A slot candidate of the giveaways draw. Locked rows always get a slot; FirstRewardNum is paid
// until the prize's first piece is won; Num 0 or less is drawn by balance.
class Giveaways_Record : public TableRow {
  TABLE_RECORD(Giveaways_Record, "DrawReward_Giveaways", GIVEAWAYS_COLUMNS)
};

#undef GIVEAWAYS_COLUMNS
