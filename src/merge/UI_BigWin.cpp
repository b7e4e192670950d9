/*
 * Swings a pointer on a timer and turns the angle at which the player stops it into cash, paid
 * after a rewarded ad. OnShow draws the base reward and starts the timer; each tick turns the
 * arrow, whose rotation is the one record of the angle, and refreshes the amount. A claim fixes
 * the sector and the reward, pulses the sector's label and then asks for the ad. Input is blocked
 * at the claim and opened again by PayAndClose or CloseEmptyHanded.
 */
#include "merge/UI_BigWin.h"

#include <algorithm>
#include <string>

#include "core/device/GameUtil.h"
#include "core/runtime/TimerManager.h"
#include "core/save/SaveManager.h"
#include "core/text/LanguageLabel.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetisation/AdShowHelper.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"

namespace {

constexpr const char* kBigWinRateLabelPrefix = "Panel/MidBg/Mask/Num";

// Rates are indexed from 0 but their labels are numbered from 1, so index 3 leads to Num4.
std::string BigWinRateLabelPath(int rateIndex) {
  return kBigWinRateLabelPrefix + std::to_string(rateIndex + 1);
}

}  // namespace

void UI_BigWin::OnInit() {
  FindParts();
  engine::GameObject& root = gameObject();
  if (auto* claim = FindChild<engine::Button>(root, "Panel/ClaimButton"))
    AddClick(*claim, [this] { OnClickBtClaim(); });
  if (auto* no = FindChild<engine::Button>(root, "Panel/NoThanksButton"))
    AddClick(*no, [this] { CloseSelf(); });
  if (auto* tip = FindChild<LanguageLabel>(root, "Panel/MidBg/Text")) tip->SetKey("big_win_tip");
}

void UI_BigWin::FindParts() {
  engine::GameObject& root = gameObject();
  if (engine::GameObject* arrow = root.Find("Panel/MidBg/Arrow")) mArrow = &arrow->transform();
  if (engine::GameObject* icon = root.Find("Panel/MidBg/Icon")) mCashIcon = &icon->transform();
  mCashNum = FindChild<engine::Text>(root, "Panel/MidBg/Num");
  if (engine::GameObject* ad = root.Find("Panel/ClaimButton/ADIcon")) mAdIcon = &ad->transform();
  mClaimText = FindChild<engine::Text>(root, "Panel/ClaimButton/Claim");
}

// A pulse cut short by the window's close leaves its label grown; each showing starts them even.
void UI_BigWin::ShowRateLabels() {
  for (int i = 0; i < static_cast<int>(mRates.size()); ++i)
    if (auto* label = FindChild<engine::Text>(gameObject(), BigWinRateLabelPath(i))) {
      label->SetText("x" + std::to_string(mRates[static_cast<size_t>(i)]));
      label->transform().SetLocalScale({1, 1});
    }
}

void UI_BigWin::OnShow(const std::any&) {
  // Range leaves out its upper bound; the added 1 lets 1000 be drawn too.
  mBaseReward = engine::Engine::Current().random().Range(kMinBaseReward, kMaxBaseReward + 1);
  mSpeed = kStartSpeed;
  SetPointerAngle(0.f);
  ShowRateLabels();
  RefreshReward();
  PlaceAdIcon();
  // The timer is registered under this window, which is how StopTimers finds it.
  TimerManager::Instance().AddTimer(this, kTickSeconds, 0, [this] { SwingPointer(); });
}

void UI_BigWin::OnHide() {
  StopTimers();
  StopWatchingAdClose();
}

void UI_BigWin::SetPointerAngle(float degrees) {
  if (mArrow) mArrow->SetLocalRotation(degrees);
}

// The rotation as the view keeps it, taken into -270 .. 90 so that the swing reads as -90 .. 90.
float UI_BigWin::PointerAngle() const {
  const float angle = mArrow ? mArrow->localRotation() : 0.f;
  // A stored rotation of 300 reads as -60, while 45 stays 45.
  return angle > kMaxAngle ? angle - 360.f : angle;
}

void UI_BigWin::SwingPointer() {
  const float angle = PointerAngle();
  // The direction turns on the tick after a stop was reached: at 90 with speed 3 the speed becomes
  // -3 and the angle 87.
  if (angle <= -kMaxAngle || angle >= kMaxAngle) mSpeed = -mSpeed;
  SetPointerAngle(std::clamp(angle + mSpeed, -kMaxAngle, kMaxAngle));
  RefreshReward();
}

// Sectors counted from -90 degrees, 30 degrees each; the rates are listed from +90 degrees.
int UI_BigWin::CurrentRateIndex() const {
  // At -90 degrees x is 0 and the last rate, 4, is chosen. At 0 degrees x is 90, sector 3, which
  // gives index 2. At +90 the division gives 6, and the clamp to 5 keeps the index at 0.
  const float x = PointerAngle() + kMaxAngle;
  const int last = static_cast<int>(mRates.size()) - 1;
  return last - std::clamp(static_cast<int>(x / kSectorDegrees), 0, last);
}

int UI_BigWin::CurrentReward() const {
  return mBaseReward * mRates[static_cast<size_t>(CurrentRateIndex())];
}

void UI_BigWin::RefreshReward() {
  RateIndex = CurrentRateIndex();
  if (mCashNum) mCashNum->SetText(MoneyFormat::FormatCash(CurrentReward()));
}

// The ad icon stands left of the claim label as it is drawn.
void UI_BigWin::PlaceAdIcon() {
  if (!mAdIcon || !mClaimText) return;
  engine::RectTransform& text = mClaimText->transform();
  const float textWidth = std::min(mClaimText->preferredWidth(), text.size().x);
  engine::Vec2 at = mAdIcon->localPosition();
  // With a label at x 0 drawn 100 wide and an icon 40 wide, the icon goes to 0 - 50 - 20 - 20 =
  // -90.
  at.x = text.localPosition().x - textWidth / 2 - kAdIconGap - mAdIcon->size().x / 2;
  mAdIcon->SetLocalPosition(at);
}

void UI_BigWin::OnClickBtClaim() {
  StopTimers();
  GameUtil::SetInputBlocked(true);
  RateIndex = CurrentRateIndex();
  // The amount is stored now, so the payment after the ad does not depend on the arrow.
  RatedReward = CurrentReward();
  PulseChosenRate();
}

void UI_BigWin::PulseChosenRate() {
  auto* label = FindChild<engine::Text>(gameObject(), BigWinRateLabelPath(RateIndex));
  // With no label to pulse, the claim goes straight on to the ad instead of ending here with input
  // blocked.
  if (!label) {
    AskForAd();
    return;
  }
  engine::RectTransform& shown = label->transform();
  engine::TweenManager& tweens = engine::Tweens();
  mPulse.Kill();
  mPulse = tweens.CreateSequence();
  mPulse.Append(tweens.Scale(shown, kPulseScale, kPulseSeconds))
      .Append(tweens.Scale(shown, 1.f, kPulseSeconds))
      .Append(tweens.Scale(shown, kPulseScale, kPulseSeconds))
      .Append(tweens.Scale(shown, 1.f, kPulseSeconds))
      .OnComplete([this] { AskForAd(); })
      .SetTarget(&gameObject());
}

void UI_BigWin::AskForAd() {
  engine::Weak<UI_BigWin> self(this);
  // Listening starts before the ad is requested, so a close reported during that call is not
  // missed.
  WatchAdClose();
  AdShowHelper::ShowRewarded(
      [self] {
        if (UI_BigWin* window = self.Get()) window->PayAndClose();
      },
      kAdDescription,
      [self] {
        if (UI_BigWin* window = self.Get()) window->CloseEmptyHanded();
      });
}

// A rewarded video closed before it paid calls nothing back; its close gives the screen back.
void UI_BigWin::WatchAdClose() {
  StopWatchingAdClose();
  engine::Weak<UI_BigWin> self(this);
  auto closed = [self](const AdInfo&) {
    if (UI_BigWin* window = self.Get()) window->CloseEmptyHanded();
  };
  FullScreenAdEvents& rewarded = SdkServices::Current().ads().events().rewarded;
  mAdHiddenListener = rewarded.hidden.AddListener(closed);
}

void UI_BigWin::StopWatchingAdClose() {
  if (!mAdHiddenListener) return;
  SdkServices::Current().ads().events().rewarded.hidden.RemoveListener(*mAdHiddenListener);
  mAdHiddenListener.reset();
}

void UI_BigWin::PayAndClose() {
  // The listener goes first; otherwise the video's later close would run CloseEmptyHanded after
  // the prize was paid.
  StopWatchingAdClose();
  GameUtil::SetInputBlocked(false);
  const engine::Vec2 from = mCashIcon ? mCashIcon->position() : engine::Vec2{};
  SaveManager::Instance().AddRewardWithFly(RewardType::Cash, RatedReward, from);
  CloseSelf();
}

void UI_BigWin::CloseEmptyHanded() {
  StopWatchingAdClose();
  GameUtil::SetInputBlocked(false);
  CloseSelf();
}

void UI_BigWin::StopTimers() {
  TimerManager::Instance().RemoveTimer(this);
  mPulse.Kill();
}
