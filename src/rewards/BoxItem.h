#pragma once

#include <functional>

#include "engine/anim/Tween.h"
#include "rewards/RewardType.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One box of the nine-box draw: a closed face to tap and an open face showing what the box gave
// (a reward's picture and amount, or a multiplier). A glow pulses round it as it opens. The
// multiplier badge, shown on every box while a multiplier waits, and the ad mark of a closed box
// when the keys are out belong to it too.
class BoxItem {
 public:
  static constexpr float kGlowStartScale = 0.8f;
  static constexpr float kGlowSeconds = 1.f;
  static constexpr int kGlowPulses = 4;
  static constexpr const char* kRatePrefix = "X";

  explicit BoxItem(engine::GameObject& box);

  // Every call closes the box; the first also binds its tap to `callback(mIndex)`.
  void Bind(int index, const std::function<void(int)>& callback);
  // Shows what the box gave and credits it: coins fly to their counter, a multiplier credits
  // nothing, anything else goes to its claim popup.
  void Open(RewardType reward, int rewardNum);
  void ShowNum(int rewardNum);
  void ShowAdIcon(bool shown);
  // The "X" badge of a pending multiplier; 0 hides it.
  void ShowRateBadge(int rate);

  bool HasOpen() const { return mHasOpen; }
  int index() const { return mIndex; }
  RewardType rewardType() const { return mRewardType; }
  engine::GameObject& gameObject() const { return box_; }

 private:
  void PulseGlow();
  void ShowReward(RewardType reward, int rewardNum);
  void Credit(RewardType reward, int rewardNum);

  engine::GameObject& box_;
  engine::GameObject* mBoxButton = nullptr;
  engine::GameObject* mRewardGo = nullptr;
  engine::Image* mIconImage = nullptr;
  engine::Text* mNumText = nullptr;
  engine::GameObject* mLight = nullptr;
  engine::GameObject* AdIcon = nullptr;
  engine::Text* RewardRate = nullptr;
  engine::Text* TextRate = nullptr;
  bool mHasOpen = false;
  int mIndex = -1;
  RewardType mRewardType = RewardType::Empty;
  engine::Tween glow_;
};
