#pragma once

#include <vector>

#include "core/tables/TableRecord.h"

#define GOLD_CASH_OUT_COLUMNS(KEY, COLUMN) \
  KEY(int, CardValue)                      \
  COLUMN(int, NeedGold)                    \
  COLUMN(int, NeedAdNum)                   \
  COLUMN(std::vector<int>, TaskNeedAd)     \
  COLUMN(std::vector<int>, TaskDurTime)    \
  COLUMN(int, FinalNeedGem)                \
  COLUMN(std::vector<int>, ReviewDurTime)  \
  COLUMN(std::vector<int>, ReviewNeedAd)

// A gold cash-out tier: the card's value, the gold and ads it needs, and the task and review
// stages (one entry per stage in each array).
class GoldCashOut_Record : public TableRow {
  TABLE_RECORD(GoldCashOut_Record, "CashOut_GoldCashOut", GOLD_CASH_OUT_COLUMNS)
};

#undef GOLD_CASH_OUT_COLUMNS
