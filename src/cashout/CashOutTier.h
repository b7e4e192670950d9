#pragma once

#include <optional>
#include <vector>

#include "cashout/CashOutKind.h"

// One row of a cash-out tier table, whichever table it comes from: the card's value, the
// requirement fields (only those of its table are set; the others stay 0) and the stages.
struct CashOutTier {
  int CardValue = 0;
  int NeedGold = 0;
  int NeedAdNum = 0;
  int NeedGemNum = 0;
  std::vector<int> TaskNeedAd;
  std::vector<int> TaskDurTime;
  int FinalNeedGem = 0;
  std::vector<int> ReviewDurTime;
  std::vector<int> ReviewNeedAd;

  // The row `index` of the table of `kind`; nothing when the table has no such row.
  static std::optional<CashOutTier> Find(CashOutKind kind, int index);
  // The number of rows of the table of `kind` (0 when the table is absent).
  static int Count(CashOutKind kind);

  int StageCount() const { return static_cast<int>(TaskNeedAd.size()); }
  // The entry of `stage` (1-based) in a stage array; 0 outside it.
  static int StageValue(const std::vector<int>& values, int stage);
};
