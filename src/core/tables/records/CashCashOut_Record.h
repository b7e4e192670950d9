#pragma once

#include <vector>

#include "core/tables/TableRecord.h"

#define CASH_CASH_OUT_COLUMNS(KEY, COLUMN) \
  KEY(int, CardValue)                      \
  COLUMN(int, NeedGemNum)                  \
  COLUMN(std::vector<int>, TaskNeedAd)     \
  COLUMN(std::vector<int>, TaskDurTime)    \
  COLUMN(int, FinalNeedGem)                \
  COLUMN(std::vector<int>, ReviewDurTime)  \
  COLUMN(std::vector<int>, ReviewNeedAd)

// A cash cash-out tier: its value, the gem chips needed after paying, and the task and
// review stages (one entry per stage in each array).
class CashCashOut_Record : public TableRow {
  TABLE_RECORD(CashCashOut_Record, "CashOut_CashCashOut", CASH_CASH_OUT_COLUMNS)
};

#undef CASH_CASH_OUT_COLUMNS
