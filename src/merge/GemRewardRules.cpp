/*
 * Derives targets, payouts and the bar's look from the reward count alone, keeping no state; only
 * the drawn amounts also use the random source.
 */
#include "merge/GemRewardRules.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace {

// The four targets followed by more tens, so that four levels can still be read after the largest
// drop (3 + 4 = 7).
constexpr std::array<int, 7> kGemBarLevels{3, 5, 8, 10, 10, 10, 10};
constexpr int kGemBarMaxDroppedTargets = 3;

}  // namespace

int GemRewardRules::TargetLevel(int gemRewardIndex) {
  // Counts past the last target stay on it, so a count of 6 still asks for level 10.
  const int slot = std::clamp(gemRewardIndex, 0, static_cast<int>(GemLevel.size()) - 1);
  return GemLevel[slot];
}

GemOffer GemRewardRules::OfferFor(int gemRewardIndex, engine::Random& random) {
  if (gemRewardIndex <= 0) return {0, kGuideReward, false};
  if (gemRewardIndex < kFirstDrawnIndex) return {0, FirstReward[gemRewardIndex - 1], false};
  // Counts 5, 6, 7, 8 give 0, 1, 2, 3, and 9 starts again at 0; so 6 and 8 need the ad.
  const int windowIndex = (gemRewardIndex - 1) % static_cast<int>(FirstReward.size());
  const int cash = random.Range(kDrawnRewardMin, kDrawnRewardMax + 1);
  return {windowIndex, cash, windowIndex == 1 || windowIndex == 3};
}

int GemRewardRules::BoxTitleLevel(int gemRewardIndex) {
  if (gemRewardIndex <= 0) return 0;
  // The count already includes this reward, hence the minus one: count 1 pictures level 3.
  return GemLevel[std::min(gemRewardIndex - 1, static_cast<int>(GemLevel.size()) - 1)];
}

// From the third reward on the bar has slid by one target per reward, up to three.
std::array<int, GemRewardRules::kBarSlots> GemRewardRules::BarTargets(int gemRewardIndex) {
  // A count of 4 drops two targets and leaves 8, 10, 10, 10.
  const int dropped = std::clamp(gemRewardIndex - kBarDoneSlots, 0, kGemBarMaxDroppedTargets);
  std::array<int, kBarSlots> targets{};
  std::copy_n(kGemBarLevels.begin() + dropped, kBarSlots, targets.begin());
  return targets;
}

int GemRewardRules::BarDoneSlots(int gemRewardIndex) {
  return std::clamp(gemRewardIndex, 0, kBarDoneSlots);
}

float GemRewardRules::BarFill(int gemRewardIndex) {
  return gemRewardIndex >= kBarDoneSlots ? kBarFillAfterTwo : 0.f;
}
