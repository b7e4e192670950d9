#pragma once

#include "rewards/RewardSource.h"

// What the key popup is opened with: how many keys it offers, whether a rewarded ad must be
// watched for them, and which feature made the offer. The chip game's key button and the claim
// dispatch both open the popup with it, so it sits below both.
struct GetKeyArgs {
  RewardSource OpenBy = RewardSource::GamePlay;
  int Num = 1;
  bool NeedAd = false;
};
