#pragma once

#include <vector>

#include "core/tables/TableRecord.h"

#define AMAZON_CASH_OUT_COLUMNS(KEY, COLUMN) \
  KEY(int, CardValue)                        \
  COLUMN(int, NeedAdNum)                     \
  COLUMN(std::vector<int>, TaskNeedAd)       \
  COLUMN(std::vector<int>, TaskDurTime)      \
  COLUMN(int, FinalNeedGem)                  \
  COLUMN(std::vector<int>, ReviewDurTime)    \
  COLUMN(std::vector<int>, ReviewNeedAd)

// A gift-card cash-out tier: its value, the ads needed before its order opens, and the
// task and review stages (one entry per stage in each array).
class AmazonCashOut_Record : public TableRow {
  TABLE_RECORD(AmazonCashOut_Record, "CashOut_AmazonCashOut", AMAZON_CASH_OUT_COLUMNS)
};

#undef AMAZON_CASH_OUT_COLUMNS
