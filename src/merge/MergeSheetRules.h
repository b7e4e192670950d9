#pragma once

class TableChecker;

// The chip game's rules for the sheets it draws from (the cash and gift-card amounts a merge may
// pay); and its window classes.
class MergeSheetRules {
 public:
  static void AddTo(TableChecker& checker);
};
