#pragma once

#include <string>

#include "core/tables/TableRecord.h"

#define PRE_UI_CONFIG_COLUMNS(KEY, COLUMN) \
  KEY(int, Id)                             \
  COLUMN(std::string, Name)

// A window class to preload, in sheet order.
class PreUIConfig_Record : public TableRow {
  TABLE_RECORD(PreUIConfig_Record, "PreUIConfig_PreUIConfig", PRE_UI_CONFIG_COLUMNS)
};

#undef PRE_UI_CONFIG_COLUMNS
