#pragma once

#include <string>

#include "core/tables/TableRecord.h"

#define SIGN_COLUMNS(KEY, COLUMN)  \
  KEY(int, Id)                     \
  COLUMN(std::string, RewardTypeA) \
  COLUMN(int, RewardNumA)          \
  COLUMN(std::string, RewardTypeB) \
  COLUMN(int, RewardNumB)

// One day of the sign-in calendar: reward A while the pack-B switch is off, reward B while it is
// on.
class Sign_Record : public TableRow {
  TABLE_RECORD(Sign_Record, "DailyTask_Sign", SIGN_COLUMNS)
};

#undef SIGN_COLUMNS
