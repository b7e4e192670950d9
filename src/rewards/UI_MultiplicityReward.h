#pragma once

#include <vector>

#include "core/windows/MultiplicityRewardArgs.h"
#include "core/windows/UIWindowBase.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Math.h"
#include "rewards/MultiplicityReel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The gold claim popup: the player takes the base amount, or watches a rewarded ad to spin a reel
// of multipliers that always stops on the multiplier decided before the popup opened, and is paid
// the base times it. It pays once per showing. Opened with MultiplicityRewardArgs.
class UI_MultiplicityReward : public UIWindowBase {
 public:
  static constexpr int RATE_COUNT = MultiplicityReel::kRateCount;
  static constexpr const char* kAdPlacement = "多倍奖励{0},{1}";
  static constexpr const char* kAtlas = "MultiplicityReward";
  static constexpr const char* kCellTemplate = "Prefabs/UI/MultiplicityReelCell";
  static constexpr float kAdIconGap = 20.f;
  static constexpr float kCloseDelaySeconds = 1.f;
  static constexpr float kSpinSeconds = 3.f;
  static constexpr float kSettleSeconds = 1.f;
  static constexpr float kOvershoot = 20.f;
  static constexpr float kPlainPayDelay = 0.3f;
  static constexpr float kRateTextStartScale = 1.3f;
  static constexpr float kRateTextPeakScale = 1.8f;
  static constexpr float kRateTextPeakSeconds = 0.5f;
  static constexpr float kRateTextEndScale = 0.8f;
  static constexpr float kRateTextEndSeconds = 0.08f;
  static constexpr float kShakeSeconds = 0.3f;
  static constexpr float kShakeStrength = 20.f;
  static constexpr int kShakeVibrato = 10;
  static constexpr float kShakeRandomness = 90.f;
  static constexpr float kCountSeconds = 0.3f;
  static constexpr float kCloseAfterCountSeconds = 0.1f;

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;

  // The rewarded ad's payment: runs the reel to the decided multiplier and pays.
  void Spin();
  // The close button: closes and pays the base amount.
  void TakeBase();

  MultiplicityRewardArgs mData;
  float mItemWidth = 131.f;
  // The cell texts, cell 0 first.
  std::vector<engine::Text*> mTexts;
  engine::RectTransform* mItemPanenl = nullptr;

 private:
  void FindParts();
  void BindButtons();
  void BuildReel();
  void FillReel();
  void ShowReward();
  void AskForAd();
  void AppendRatedPayment(engine::Sequence& sequence);
  void ShowCount(float value);
  void Grant(int num);

  engine::Button* mCloseButton = nullptr;
  engine::Image* mRewardImage = nullptr;
  engine::Text* mNumText = nullptr;
  engine::Button* mMoreButton = nullptr;
  engine::Text* mTextMore = nullptr;
  engine::RectTransform* mRectAdIcon = nullptr;
  engine::GameObject* mItem = nullptr;
  engine::Text* mRateText = nullptr;
  engine::RectTransform* mMain = nullptr;
  engine::Vec2 mMainPosition;
  engine::Sequence mSpin;
  bool mGranted = false;
};
