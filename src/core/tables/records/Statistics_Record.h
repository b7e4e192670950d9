#pragma once

#include <string>
#include <vector>

#include "core/tables/TableRecord.h"

#define STATISTICS_COLUMNS(KEY, COLUMN) \
  KEY(int, Id)                          \
  COLUMN(std::string, Name)             \
  COLUMN(std::vector<int>, Time)

// An attribution milestone (one row per AfEventKind, in order): the event name or prefix and
// its thresholds.
class Statistics_Record : public TableRow {
  TABLE_RECORD(Statistics_Record, "Statistics_Statistics", STATISTICS_COLUMNS)
};

#undef STATISTICS_COLUMNS
