#pragma once

#include "rewards/RewardSource.h"
#include "rewards/RewardType.h"

// What the prize-fragment popup is opened with: the prize type, how many fragments and the
// feature that gave them.
struct GetRewardArgs {
  ::RewardType RewardType = ::RewardType::CashCard;
  int RewardNum = 0;
  RewardSource OpenBy = RewardSource::MainMenu;
};
