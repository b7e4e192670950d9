#pragma once

class TableChecker;

// Cash-out's rules for its sheets (the gold, cash and gift-card tiers with their task and review
// stages, and the new-player activity); and its window classes.
class CashOutSheetRules {
 public:
  static void AddTo(TableChecker& checker);
};
