#pragma once

class TableChecker;

// The rewards subsystem's rules for the sheets its features draw from (the wheels, the nine-box
// draw, gift boxes and balloon, giveaways, reward amounts and multipliers, sign-in and daily
// tasks, and the reward names of the game's other reward sheets); and its window classes.
class RewardsSheetRules {
 public:
  static void AddTo(TableChecker& checker);
};
