#pragma once

#include <array>
#include <vector>

#include "merge/GemOffer.h"

namespace engine {
class Random;
}

// The gem rewards of the chip game: a merge that makes the chip level the next gem waits for
// opens the gem reward window. `gemRewardIndex` counts the gem rewards shown so far (the newbie
// guide's first one, which needs no merge, leaves it at 0). The first four rewards after the
// guide pay fixed amounts; from the fifth on the amounts are drawn and every second box needs an
// ad. The gem bar shows the next four target levels.
class GemRewardRules {
 public:
  static constexpr std::array<int, 4> FirstReward{1000, 1500, 2000, 2500};
  static constexpr std::array<int, 4> GemLevel{3, 5, 8, 10};
  static constexpr int kGuideReward = 2500;
  static constexpr int kDrawnRewardMin = 1000;
  static constexpr int kDrawnRewardMax = 2499;
  static constexpr int kFirstDrawnIndex = 5;
  static constexpr int kMaxCash = 50000;
  static constexpr int kBarSlots = 4;
  // Two targets done fill the bar up to the second one.
  static constexpr int kBarDoneSlots = 2;
  static constexpr float kBarFillAfterTwo = 0.333f;

  // The chip level that earns the next gem reward.
  static int TargetLevel(int gemRewardIndex);
  // The offer of the window shown at this index; draws the amount from `random` from the fifth on.
  static GemOffer OfferFor(int gemRewardIndex, engine::Random& random);
  // The chip level pictured on the box (the target that was reached); 0 for the guide's reward.
  static int BoxTitleLevel(int gemRewardIndex);
  // The four target levels the bar shows, first to last.
  static std::array<int, kBarSlots> BarTargets(int gemRewardIndex);
  // How many of the bar's first targets show as done.
  static int BarDoneSlots(int gemRewardIndex);
  static float BarFill(int gemRewardIndex);
};
