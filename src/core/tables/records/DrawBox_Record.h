#pragma once

#include <string>
#include <vector>

#include "core/tables/TableRecord.h"

#define DRAW_BOX_COLUMNS(KEY, COLUMN) \
  KEY(int, Id)                        \
  COLUMN(std::string, Name)           \
  COLUMN(int, Weight)                 \
  COLUMN(int, Num)                    \
  COLUMN(std::vector<int>, BlackBox)  \
  COLUMN(int, Limit)

// A reward of the nine-box draw ("Rate" names the multiplier box). A negative Num is drawn by
// balance; BlackBox lists the box counts on which the row is forced; a positive Limit excludes
// the row once the balance has reached it.
class DrawBox_Record : public TableRow {
  TABLE_RECORD(DrawBox_Record, "DrawReward_DrawBox", DRAW_BOX_COLUMNS)
};

#undef DRAW_BOX_COLUMNS
