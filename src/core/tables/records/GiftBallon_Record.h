#pragma once

#include <string>

#include "core/tables/TableRecord.h"

#define GIFT_BALLON_COLUMNS(KEY, COLUMN) \
  KEY(int, Id)                           \
  COLUMN(std::string, Name)              \
  COLUMN(int, Weight)                    \
  COLUMN(int, Num)                       \
  COLUMN(int, Limit)

// A reward of the gift balloon. A negative Num is drawn by balance; a positive Limit excludes
// the row once the balance has reached it.
class GiftBallon_Record : public TableRow {
  TABLE_RECORD(GiftBallon_Record, "DrawReward_GiftBallon", GIFT_BALLON_COLUMNS)
};

#undef GIFT_BALLON_COLUMNS
