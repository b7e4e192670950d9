#pragma once

#include <string>

#include "core/tables/TableRecord.h"

#define GIFT_BOX_COLUMNS(KEY, COLUMN) \
  KEY(int, Id)                        \
  COLUMN(std::string, Name)           \
  COLUMN(int, Limit)                  \
  COLUMN(int, Index)                  \
  COLUMN(int, Num)                    \
  COLUMN(int, Weight)                 \
  COLUMN(float, Rate)

// A reward competing for reward slot Index of a gift box. Num 0 or less is drawn by balance;
// Rate multiplies the amount; a Limit of 1 or more excludes the row once the balance reaches it.
class GiftBox_Record : public TableRow {
  TABLE_RECORD(GiftBox_Record, "DrawReward_GiftBox", GIFT_BOX_COLUMNS)
};

#undef GIFT_BOX_COLUMNS
