#pragma once

#include <array>
#include <vector>

#include "core/windows/GetRewardArgs.h"
#include "core/windows/UIWindowBase.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The prize-fragment claim popup: a rewarded ad pays two to five times the fragments, declining
// pays them once after an interstitial; the fragments then fly into a counter of the prize's
// pieces held and the popup closes. It pays once per showing. Opened with GetRewardArgs.
class UI_GetReward : public UIWindowBase {
 public:
  static constexpr const char* kAdPlacement = "获取实物碎片,{0}";
  static constexpr const char* kDeclinePlacement = "放弃实物碎片奖励,{0}";
  static constexpr const char* kAdRange = "X2~X5";
  // Weights of the multipliers 2, 3, 4 and 5 the ad pays.
  static constexpr std::array<int, 4> kWeights = {50, 35, 10, 5};
  static constexpr int kLowestAdRate = 2;
  static constexpr float kAdIconGap = 20.f;
  static constexpr float kGlowTurnDegrees = -180.f;
  static constexpr float kGlowTurnSeconds = 3.f;
  static constexpr float kRateTextPeakScale = 1.8f;
  static constexpr float kRateTextPeakSeconds = 0.5f;
  static constexpr float kRateTextEndScale = 0.8f;
  static constexpr float kRateTextEndSeconds = 0.08f;
  // The counter panel's anchored x, off screen and shown.
  static constexpr float kCounterHiddenX = -2200.f;
  static constexpr float kCounterShownX = -110.f;
  static constexpr float kCounterSlideSeconds = 0.5f;
  static constexpr float kFlySeconds = 0.3f;
  // The flying picture ends at the size of the counter's picture.
  static constexpr float kFlyScale = 2.f / 17.f;

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;
  void OnLanguageChange() override;

  void ClaimWithAd();
  void DeclineWithInterstitial();
  // Pays rate times the fragments, then flies them into the counter and closes.
  void Collect(int rate);

  GetRewardArgs mData;
  std::vector<int> mWeights{kWeights.begin(), kWeights.end()};
  float mOScale = 1.f;

 private:
  void FindParts();
  void BindButtons();
  void StartGlow();
  void ShowRewardName();
  void ShowCounter();
  void HideForFlight();
  void FlyIntoCounter(int rate);
  void RestoreAfterFlight();
  engine::Vec2 CounterPictureTarget();

  engine::Image* mRewardImage = nullptr;
  engine::Text* mRewardNameText = nullptr;
  engine::Button* mClaimButton = nullptr;
  engine::Button* mCloseButton = nullptr;
  engine::GameObject* mTitle = nullptr;
  engine::GameObject* mLight = nullptr;
  engine::RectTransform* mAdIcon = nullptr;
  engine::Text* mAdText = nullptr;
  engine::RectTransform* mFragmenRT = nullptr;
  engine::Image* mFragmenImage = nullptr;
  engine::Text* mFragmenNumText = nullptr;
  engine::Text* mRateText = nullptr;
  std::vector<engine::GameObject*> mNeedHide;
  engine::Vec2 mIconPosition;
  engine::Sequence mFlight;
  bool mCollected = false;
};
