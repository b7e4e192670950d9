#pragma once

#include <string>

#include "core/tables/TableRecord.h"

#define DAILY_TASK_COLUMNS(KEY, COLUMN) \
  KEY(int, Id)                          \
  COLUMN(std::string, TaskType)         \
  COLUMN(int, Condition)                \
  COLUMN(std::string, RewardType)       \
  COLUMN(int, RewardNum)

// A daily task: its kind (a DailyTaskKind name), the progress it needs and its reward (a
// RewardType name and amount).
class DailyTask_Record : public TableRow {
  TABLE_RECORD(DailyTask_Record, "DailyTask_DailyTask", DAILY_TASK_COLUMNS)
};

#undef DAILY_TASK_COLUMNS
