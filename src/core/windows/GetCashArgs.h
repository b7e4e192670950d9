#pragma once

#include "rewards/RewardSource.h"
#include "rewards/RewardType.h"

// What the cash popup is opened with: cash or gift-card balance, its amount in hundredths, the
// feature that gave it and whether the popup offers no multiplied claim.
struct GetCashArgs {
  ::RewardType RewardType = ::RewardType::Cash;
  int RewardNum = 0;
  RewardSource OpenBy = RewardSource::MainMenu;
  bool NoRate = false;
};
