#pragma once

#include "rewards/RewardType.h"

// The open message of the auto-collect popup: what it pays, and how much. The chip game's popup
// reads it and the wheel opens the popup with it, so it sits below both.
struct AutoGetArgs {
  int Num = 0;
  RewardType Type = RewardType::Gold;
};
