#pragma once

#include "rewards/RewardType.h"

// One of the eight slots of the giveaways draw, as drawn for the current showing: what it pays,
// its draw weight and whether the player may still win it.
struct GiveawaysSlotData {
  ::RewardType RewardType = ::RewardType::Empty;
  int RewardNum = 0;
  int Weight = 0;
  bool CanGet = false;
};
