/*
 * Shows a reward, pays it once and flies its picture into a fragment counter before closing.
 * OnShow stores the reward in mData and resets what an earlier flight changed. The claim button
 * goes through a rewarded ad to a drawn multiplier, the close button through an interstitial to
 * the plain amount, and both meet in Collect. Collect pays first, then runs ShowCounter,
 * HideForFlight and FlyIntoCounter in that order. mCollected blocks a second payment and also
 * tells RestoreAfterFlight whether the picture's saved position is valid.
 */
#include "rewards/UI_GetReward.h"

#include <fmt/format.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/effects/ParticleEffectsManager.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/Messages.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/DrawRewardBase_Record.h"
#include "core/text/LanguageLabel.h"
#include "core/windows/UiHelpers.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/AdShowHelper.h"

namespace {

// Hidden while the fragments fly; the first is the halo behind the picture, then the panel's face.
constexpr const char* kGetRewardFlightHidden[] = {"Panel/IconBg", "Panel/Face"};

}  // namespace

void UI_GetReward::OnInit() {
  FindParts();
  // Taken once, before a flight can shrink the picture, so that OnShow can return to this size and
  // the flight can scale relative to it.
  if (mRewardImage) mOScale = mRewardImage->transform().localScale().x;
  StartGlow();
  BindButtons();
  if (auto* label = FindChild<LanguageLabel>(gameObject(), "Panel/ClaimButton/Text"))
    label->SetParams({kAdRange});
}

void UI_GetReward::FindParts() {
  engine::GameObject& root = gameObject();
  mRewardImage = FindChild<engine::Image>(root, "Panel/Icon");
  mRewardNameText = FindChild<engine::Text>(root, "Panel/Name");
  mClaimButton = FindChild<engine::Button>(root, "Panel/ClaimButton");
  mCloseButton = FindChild<engine::Button>(root, "Panel/CloseButton");
  mTitle = root.Find("Panel/Face/Title");
  mLight = root.Find("Panel/Light");
  if (engine::GameObject* icon = root.Find("Panel/ClaimButton/AdIcon"))
    mAdIcon = &icon->transform();
  mAdText = FindChild<engine::Text>(root, "Panel/ClaimButton/Text");
  if (engine::GameObject* counter = root.Find("Fragment")) mFragmenRT = &counter->transform();
  mFragmenImage = FindChild<engine::Image>(root, "Fragment/Image");
  mFragmenNumText = FindChild<engine::Text>(root, "Fragment/Num");
  mRateText = FindChild<engine::Text>(root, "Panel/RateText");
  // Kept in the order of the array, since OnShow takes the front entry as the halo and moves it to
  // the picture.
  for (const char* path : kGetRewardFlightHidden)
    if (engine::GameObject* object = root.Find(path)) mNeedHide.push_back(object);
}

void UI_GetReward::BindButtons() {
  if (mClaimButton) AddClick(*mClaimButton, [this] { ClaimWithAd(); });
  if (mCloseButton) AddClick(*mCloseButton, [this] { DeclineWithInterstitial(); });
}

// Half a turn clockwise every three seconds, for as long as the window lives.
void UI_GetReward::StartGlow() {
  if (!mLight) return;
  engine::RectTransform& light = mLight->transform();
  // The turn is relative, so it starts from a known angle; the incremental loop then carries on
  // from where the last one ended.
  light.SetLocalRotation(0.f);
  engine::Tweens()
      .Rotate(light, kGlowTurnDegrees, kGlowTurnSeconds, engine::RotateMode::kBeyond360)
      .SetRelative()
      .SetEase(engine::Ease::kLinear)
      .SetLoops(-1, engine::LoopType::kIncremental);
}

void UI_GetReward::OnShow(const std::any& msg) {
  ParticleEffectsManager::Instance().PlayFireworks();
  MainController::PlaySettlementSound();
  const auto* args = std::any_cast<GetRewardArgs>(&msg);
  if (!args) LogUtil::Error("UI_GetReward opened without its reward");
  mData = args ? *args : GetRewardArgs{};
  // The order matters here. RestoreAfterFlight moves the picture back only while mCollected is
  // set, so clearing the flag first would leave the picture where a flight cut short had dropped
  // it.
  mFlight.Kill();
  RestoreAfterFlight();
  mCollected = false;
  if (mRateText) mRateText->gameObject().SetActive(false);
  // RestoreAfterFlight does not bring back the light, the halo and the panel's face, so they are
  // switched on here for each showing.
  SetActive(mLight, true);
  for (engine::GameObject* object : mNeedHide) object->SetActive(true);
  if (!mRewardImage) return;
  engine::RectTransform& icon = mRewardImage->transform();
  icon.SetLocalScale({mOScale, mOScale});
  const engine::Sprite* sprite = GameUtil::GetRewardSprite(mData.RewardType);
  if (sprite) mRewardImage->SetSprite(sprite);
  if (sprite && mFragmenImage) mFragmenImage->SetSprite(sprite);
  // Halo and picture are both direct children of Panel, so the local position of one can be given
  // to the other.
  if (!mNeedHide.empty()) mNeedHide.front()->transform().SetLocalPosition(icon.localPosition());
  ShowRewardName();
}

// Also run once the window is made. The ad label's width changes with the language, so the icon
// beside it is placed again.
void UI_GetReward::OnLanguageChange() {
  ShowRewardName();
  if (mAdIcon && mAdText) GameUtil::LayoutIconAndText(*mAdIcon, *mAdText, kAdIconGap);
}

void UI_GetReward::ShowRewardName() {
  if (mRewardNameText) mRewardNameText->SetText(GameUtil::GetRewardName(mData.RewardType));
}

void UI_GetReward::OnHide() {
  // Stops a flight still running, so that its completion step does not act on a window already
  // hidden.
  mFlight.Kill();
  if (mData.OpenBy == RewardSource::Wheel) MainController::TryShowRate();
}

void UI_GetReward::ClaimWithAd() {
  engine::Weak<UI_GetReward> self(this);
  // The multiplier is drawn only when the ad pays out: index 0 of the weights gives kLowestAdRate,
  // and each further index one more. The second callback closes the window without collecting.
  AdShowHelper::ShowRewarded(
      [self] {
        if (UI_GetReward* window = self.Get())
          window->Collect(GameUtil::WeightedRandomIndex(window->mWeights) + kLowestAdRate);
      },
      fmt::format(kAdPlacement, EnumName(mData.OpenBy)),
      [self] {
        if (UI_GetReward* window = self.Get()) window->CloseSelf();
      });
}

// Declining the multiplier still collects the reward at rate 1, which pays the plain RewardNum and
// leaves out the rate text in the flight.
void UI_GetReward::DeclineWithInterstitial() {
  engine::Weak<UI_GetReward> self(this);
  AdShowHelper::ShowInterstitial(
      [self] {
        if (UI_GetReward* window = self.Get()) window->Collect(1);
      },
      fmt::format(kDeclinePlacement, EnumName(mData.OpenBy)),
      [self] {
        if (UI_GetReward* window = self.Get()) window->CloseSelf();
      });
}

void UI_GetReward::Collect(int rate) {
  // Each showing pays once; a second callback or a tap on the other button ends here. OnShow
  // clears the flag for the next reward.
  if (mCollected) return;
  mCollected = true;
  // A rate of 3 on a reward of 5 pays 15. The draw-box message carries this total, so the opened
  // box shows what was really paid.
  const int num = rate * mData.RewardNum;
  SaveManager::Instance().AddReward(mData.RewardType, num, true);
  if (mData.OpenBy == RewardSource::DrawBox) EventCenter::Send(BoxRewardClaimedMsg{num});
  // Called after the payment, so the counter already includes the new fragments. HideForFlight
  // must come before FlyIntoCounter because it saves the position the picture is about to leave.
  ShowCounter();
  HideForFlight();
  FlyIntoCounter(rate);
}

// The fragments held over the fragments a whole prize needs, run together: "3/20".
void UI_GetReward::ShowCounter() {
  if (!mFragmenNumText) return;
  const auto* row =
      MainController::GetConfigRow<DrawRewardBase_Record>(std::string(EnumName(mData.RewardType)));
  // A reward without a row in the sheet shows a need of 0.
  const int need = row ? row->Need() : 0;
  mFragmenNumText->SetText(std::to_string(SaveManager::Instance().GetBalance(mData.RewardType)) +
                           "/" + std::to_string(need));
}

void UI_GetReward::HideForFlight() {
  SetActive(mRewardNameText ? &mRewardNameText->gameObject() : nullptr, false);
  SetActive(mClaimButton ? &mClaimButton->gameObject() : nullptr, false);
  SetActive(mCloseButton ? &mCloseButton->gameObject() : nullptr, false);
  SetActive(mTitle, false);
  SetActive(mLight, false);
  for (engine::GameObject* object : mNeedHide) object->SetActive(false);
  // The world position is saved because the flight moves the picture in world space;
  // RestoreAfterFlight puts it back from here.
  if (mRewardImage) mIconPosition = mRewardImage->transform().position();
}

void UI_GetReward::FlyIntoCounter(int rate) {
  // Without a picture or a counter there is nothing to fly. The reward has been paid by now, so
  // the window can simply close.
  if (!mRewardImage || !mFragmenRT) {
    CloseSelf();
    return;
  }
  engine::TweenManager& tweens = engine::Tweens();
  engine::RectTransform& icon = mRewardImage->transform();
  mFlight.Kill();
  mFlight = tweens.CreateSequence();
  // Only a real multiplier is announced. Its text grows and shrinks before the counter moves, as
  // the steps are appended one after another.
  if (rate > 1 && mRateText) {
    mRateText->SetText("x" + std::to_string(rate));
    mRateText->transform().SetLocalScale({1, 1});
    mRateText->gameObject().SetActive(true);
    mFlight.Append(tweens.Scale(mRateText->transform(), kRateTextPeakScale, kRateTextPeakSeconds))
        .Append(tweens.Scale(mRateText->transform(), kRateTextEndScale, kRateTextEndSeconds));
  }
  // The counter slides in first; then the picture moves and shrinks together, since Join starts
  // the scaling along with the move.
  mFlight.Append(tweens.MoveAnchoredX(*mFragmenRT, kCounterShownX, kCounterSlideSeconds))
      .Append(tweens.Move(icon, CounterPictureTarget(), kFlySeconds))
      .Join(tweens.Scale(icon, mOScale * kFlyScale, kFlySeconds))
      .OnComplete([this] {
        CloseSelf();
        RestoreAfterFlight();
      })
      .SetTarget(&gameObject());
}

// Where the counter's picture will be once the counter has slid in.
engine::Vec2 UI_GetReward::CounterPictureTarget() {
  if (!mFragmenImage) return mFragmenRT->position();
  // The flight needs its end point while the sequence is being built, before the counter has slid
  // in. The counter is therefore put in its shown place, the picture's position is read, and the
  // counter goes back within the same call.
  const engine::Vec2 hidden = mFragmenRT->anchoredPosition();
  mFragmenRT->SetAnchoredPosition({kCounterShownX, hidden.y});
  const engine::Vec2 target = mFragmenImage->transform().position();
  mFragmenRT->SetAnchoredPosition(hidden);
  return target;
}

void UI_GetReward::RestoreAfterFlight() {
  // The saved position is only set by collecting. Without this check a first showing would move
  // the picture to a position that was never recorded.
  if (mRewardImage && mCollected) mRewardImage->transform().SetPosition(mIconPosition);
  SetActive(mRewardNameText ? &mRewardNameText->gameObject() : nullptr, true);
  SetActive(mClaimButton ? &mClaimButton->gameObject() : nullptr, true);
  SetActive(mCloseButton ? &mCloseButton->gameObject() : nullptr, true);
  SetActive(mTitle, true);
  // Puts the counter back at its hidden x, ready to slide in again, and keeps its y from the
  // layout.
  if (mFragmenRT) {
    const engine::Vec2 at = mFragmenRT->anchoredPosition();
    mFragmenRT->SetAnchoredPosition({kCounterHiddenX, at.y});
  }
}
