#pragma once

#include "core/tables/TableRecord.h"

#define NEW_PLAYER_ACTIVE_COLUMNS(KEY, COLUMN) \
  KEY(int, NeedCash)                           \
  COLUMN(int, ActiveDur)                       \
  COLUMN(int, AmazonConditionDay)              \
  COLUMN(int, AmazonConditionAd)               \
  COLUMN(int, CashFirstNum)                    \
  COLUMN(int, AmazonFirstNum)

// The new-player cash-out activity (the game reads the first row): the cash it asks for, how
// long it runs, the gift-card conditions and the first amounts credited.
class NewPlayerActive_Record : public TableRow {
  TABLE_RECORD(NewPlayerActive_Record, "CashOut_NewPlayerActive", NEW_PLAYER_ACTIVE_COLUMNS)
};

#undef NEW_PLAYER_ACTIVE_COLUMNS
