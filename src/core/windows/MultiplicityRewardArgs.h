#pragma once

#include <vector>

#include "rewards/RewardSource.h"
#include "rewards/RewardType.h"

// What the multiplier reel popup is opened with: the reward, the multiplier the reel stops on and
// the multipliers it shows.
struct MultiplicityRewardArgs {
  RewardSource OpenBy = RewardSource::MainMenu;
  ::RewardType RewardType = ::RewardType::Gold;
  int RewardNum = 0;
  int Rate = 1;
  std::vector<int> Rates;
};
