#pragma once

#include <array>
#include <optional>

#include "core/windows/UIWindowBase.h"
#include "engine/anim/Sequence.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// The big win: a pointer swings over six multiplier sectors; the player stops it and watches a
// rewarded ad to collect the base cash times the sector's multiplier. Opened without a message.
class UI_BigWin : public UIWindowBase {
 public:
  static constexpr const char* kAdDescription = "获得big win奖励";
  static constexpr std::array<int, 6> mRates = {2, 3, 2, 5, 2, 4};
  static constexpr int kMinBaseReward = 500;
  static constexpr int kMaxBaseReward = 1000;
  static constexpr float kTickSeconds = 0.02f;
  static constexpr float kStartSpeed = 3.f;
  static constexpr float kMaxAngle = 90.f;
  static constexpr float kSectorDegrees = 30.f;
  static constexpr float kAdIconGap = 20.f;
  static constexpr float kPulseScale = 2.f;
  static constexpr float kPulseSeconds = 0.5f;

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;

  void OnClickBtClaim();
  // The sector under the pointer and the cash it pays now.
  int CurrentRateIndex() const;
  int CurrentReward() const;
  void SetPointerAngle(float degrees);
  float PointerAngle() const;

  int mBaseReward = 0;
  int RateIndex = 0;
  int RatedReward = 0;

 private:
  void FindParts();
  void ShowRateLabels();
  void PlaceAdIcon();
  void SwingPointer();
  void RefreshReward();
  void PulseChosenRate();
  void AskForAd();
  void PayAndClose();
  void CloseEmptyHanded();
  void WatchAdClose();
  void StopWatchingAdClose();
  void StopTimers();

  engine::RectTransform* mArrow = nullptr;
  engine::RectTransform* mCashIcon = nullptr;
  engine::Text* mCashNum = nullptr;
  engine::RectTransform* mAdIcon = nullptr;
  engine::Text* mClaimText = nullptr;
  float mSpeed = kStartSpeed;
  std::optional<int> mAdHiddenListener;
  engine::Sequence mPulse;
};
