#pragma once

#include "engine/scene/Component.h"
#include "rewards/RewardType.h"

// One day of the sign-in calendar: its title, its reward, and whether it is taken, today's to
// take, or still locked.
class SignItem : public engine::Component {
 public:
  // The title "Day n", following the language.
  void SetDay(int day);
  void ShowReward(RewardType type, int num);
  // The last day shows its fixed grand-prize picture of the pack instead of an amount.
  void ShowGrandPrize(bool packB);
  // taken: claimed on an earlier day; today: the day to claim now, not claimed yet; locked:
  // every other day still ahead (today's too once claimed).
  void ShowState(bool taken, bool today, bool locked);
};
