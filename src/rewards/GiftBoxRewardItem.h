#pragma once

#include "engine/anim/Sequence.h"
#include "engine/scene/Component.h"
#include "rewards/RewardType.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One row of the gift box's reward panel: the reward's picture over a light and its amount. It
// pops in after a delay and pays its reward with the flying icon when collected.
class GiftBoxRewardItem : public engine::Component {
 public:
  static constexpr float kStartScale = 0.5f;
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kGrowScale = 1.1f;
  static constexpr float kShrinkScale = 0.9f;
  static constexpr float kBounceSeconds = 0.15f;

  // Finds the row's parts on its object; call once after adding the component.
  void FindParts();
  void ShowReward(RewardType type, int num, float rate, float delay);
  void Collect();

  RewardType mType = RewardType::Empty;
  int mRewardNum = 0;

 private:
  void PlayAppear(float delay);

  engine::Image* mIcon = nullptr;
  engine::Text* mNum = nullptr;
  engine::CanvasGroup* mCG = nullptr;
  engine::GameObject* mLight = nullptr;
  engine::Sequence mAppear;
};
