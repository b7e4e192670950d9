#pragma once

#include "rewards/RewardType.h"

// The open message of the auto-collect popup: what it pays, and how much.
struct AutoGetArgs {
  int Num = 0;
  RewardType Type = RewardType::Gold;
};
