#pragma once

#include "core/tables/TableRecord.h"

#define RANDOM_LV_CONFIG_COLUMNS(KEY, COLUMN) \
  KEY(int, Id)                                \
  COLUMN(int, ColorNum)                       \
  COLUMN(int, RowNum)

// A random board set-up: chip colours and rows (no feature reads it).
class RandomLvConfig_Record : public TableRow {
  TABLE_RECORD(RandomLvConfig_Record, "GamePlay_RandomLvConfig", RANDOM_LV_CONFIG_COLUMNS)
};

#undef RANDOM_LV_CONFIG_COLUMNS
