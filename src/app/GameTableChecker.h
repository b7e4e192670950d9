#pragma once

#include "cashout/CashOutSheetRules.h"
#include "core/tables/CoreSheetRules.h"
#include "core/tables/TableChecker.h"
#include "merge/MergeSheetRules.h"
#include "monetisation/MonetisationSheetRules.h"
#include "rewards/RewardsSheetRules.h"

// The table checker with every subsystem's sheet rules and window classes: what the shipped
// sheets must satisfy.
inline TableChecker GameTableChecker() {
  TableChecker checker;
  CoreSheetRules::AddTo(checker);
  MergeSheetRules::AddTo(checker);
  RewardsSheetRules::AddTo(checker);
  CashOutSheetRules::AddTo(checker);
  MonetisationSheetRules::AddTo(checker);
  return checker;
}
