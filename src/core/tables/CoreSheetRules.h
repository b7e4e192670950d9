#pragma once

class TableChecker;

// The application core's rules for the sheets it reads: the countries (money texts and payout
// channels), the windows to preload and the user groups; and the core's window classes.
class CoreSheetRules {
 public:
  static void AddTo(TableChecker& checker);
};
