#pragma once

class TableChecker;

// Monetisation's rules for the sheets it reads (the attribution milestones, and the user group
// the test panel falls back to); and its window classes.
class MonetisationSheetRules {
 public:
  static void AddTo(TableChecker& checker);
};
