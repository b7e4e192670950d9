#pragma once

#include <vector>

#include "core/tables/TableRecord.h"

#define LV_CONFIG_COLUMNS(KEY, COLUMN) \
  KEY(int, Lv)                         \
  COLUMN(int, RowNum)                  \
  COLUMN(std::vector<int>, MapData)    \
  COLUMN(std::vector<int>, StarNeedScore)

// A fixed board level: its rows, starting chips and star scores (no feature reads it).
class LvConfig_Record : public TableRow {
  TABLE_RECORD(LvConfig_Record, "GamePlay_LvConfig", LV_CONFIG_COLUMNS)
};

#undef LV_CONFIG_COLUMNS
