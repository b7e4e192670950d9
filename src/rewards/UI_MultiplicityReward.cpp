/*
 * Shows a won reward and pays it once, either as the plain base amount or multiplied after a
 * rewarded ad. OnInit finds the parts and builds the strip of cells; OnShow then takes the new
 * reward, undoes what an earlier spin changed and writes fresh multipliers on the cells. The close
 * button goes through TakeBase, the other button through AskForAd to Spin, and both paths end in
 * Grant, where mGranted lets only the first payment of a showing through.
 */
#include "rewards/UI_MultiplicityReward.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/effects/ParticleEffectsManager.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/save/SaveManager.h"
#include "core/windows/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/AdShowHelper.h"

void UI_MultiplicityReward::OnInit() {
  // FindParts comes first because the other two work on the pointers it sets.
  FindParts();
  BuildReel();
  BindButtons();
}

void UI_MultiplicityReward::FindParts() {
  engine::GameObject& root = gameObject();
  mCloseButton = FindChild<engine::Button>(root, "Panel/CloseButton");
  mRewardImage = FindChild<engine::Image>(root, "Panel/Icon");
  mNumText = FindChild<engine::Text>(root, "Panel/Num");
  mMoreButton = FindChild<engine::Button>(root, "Panel/MoreButton");
  mTextMore = FindChild<engine::Text>(root, "Panel/MoreButton/Text");
  if (engine::GameObject* icon = root.Find("Panel/MoreButton/AdIcon"))
    mRectAdIcon = &icon->transform();
  if (engine::GameObject* main = root.Find("Panel/Main")) {
    mMain = &main->transform();
    // Kept so that OnShow can put the panel back, since a shake cut short by OnHide may leave it
    // out of place.
    mMainPosition = mMain->anchoredPosition();
  }
  if (engine::GameObject* strip = root.Find("Panel/Main/Viewport/ItemPanel"))
    mItemPanenl = &strip->transform();
  mItem = root.Find("Panel/Main/Viewport/ItemPanel/Item");
  mRateText = FindChild<engine::Text>(root, "Panel/RateText");
}

void UI_MultiplicityReward::BindButtons() {
  if (mCloseButton) AddClick(*mCloseButton, [this] { TakeBase(); });
  if (mMoreButton) AddClick(*mMoreButton, [this] { AskForAd(); });
}

// The template holds the first cell; the other cells are copies of the same part, one
// mItemWidth apart, cell 2 at the strip's origin, where the pointer is.
void UI_MultiplicityReward::BuildReel() {
  if (!mItem || !mItemPanenl) return;
  std::vector<engine::GameObject*> cells{mItem};
  for (int i = 1; i < MultiplicityReel::kCellCount; ++i) {
    engine::GameObject* copy = ResLoader::Instantiate(kCellTemplate, &mItemPanenl->gameObject());
    // A failed copy ends the build before any text is collected, so mTexts stays empty and
    // FillReel writes nothing.
    if (!copy) return;
    copy->SetName("Item" + std::to_string(i));
    cells.push_back(copy);
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    engine::RectTransform& cell = cells[i]->transform();
    // With a width of 131 and the pointer on cell 2, cell 0 lies at -262 and cell 3 at 131.
    const float x = (static_cast<float>(i) - MultiplicityReel::kPointerCell) * mItemWidth;
    cell.SetAnchoredPosition({x, cell.anchoredPosition().y});
    if (auto* text = FindChild<engine::Text>(*cells[i], "Text")) mTexts.push_back(text);
  }
}

void UI_MultiplicityReward::OnShow(const std::any& msg) {
  ParticleEffectsManager::Instance().PlayFireworks();
  MainController::PlaySettlementSound();
  const auto* args = std::any_cast<MultiplicityRewardArgs>(&msg);
  if (!args) LogUtil::Error("UI_MultiplicityReward opened without its reward");
  // A message of another type is replaced by default arguments, so no reward of an earlier showing
  // stays in mData.
  mData = args ? *args : MultiplicityRewardArgs{};
  mGranted = false;
  if (mRectAdIcon && mTextMore) GameUtil::LayoutIconAndText(*mRectAdIcon, *mTextMore, kAdIconGap);
  if (mRateText) mRateText->gameObject().SetActive(false);
  if (mMain) mMain->SetAnchoredPosition(mMainPosition);
  FillReel();
  if (mMoreButton) mMoreButton->gameObject().SetActive(true);
  // Spin disables this button and hides its first child, so both are restored before the button is
  // held back for a second.
  if (mCloseButton) {
    mCloseButton->SetInteractable(true);
    SetActive(mCloseButton->gameObject().GetChild(0), true);
    HideForSeconds(*mCloseButton, kCloseDelaySeconds);
  }
  ShowReward();
}

void UI_MultiplicityReward::OnHide() {
  // The callbacks of this sequence pay and close, so it must not run on once the window is hidden.
  mSpin.Kill();
  if (mItemPanenl) engine::Tweens().KillTweensOf(&mItemPanenl->gameObject());
}

void UI_MultiplicityReward::FillReel() {
  if (!mItemPanenl) return;
  // A tween still moving the strip would overwrite the reset below, so it is killed first. At 0
  // the pointer cell is back under the pointer.
  engine::Tweens().KillTweensOf(&mItemPanenl->gameObject());
  mItemPanenl->SetLocalPosition({0, 0});
  const std::vector<int> rates =
      MultiplicityReel::CellRates(mData.Rates, mData.Rate, engine::Engine::Current().random());
  // Too few multipliers are only logged; the cells are still filled with what CellRates returned.
  if (static_cast<int>(mData.Rates.size()) < RATE_COUNT)
    LogUtil::Error("UI_MultiplicityReward: the reel needs " + std::to_string(RATE_COUNT) +
                   " multipliers, got " + std::to_string(mData.Rates.size()));
  for (size_t i = 0; i < mTexts.size() && i < rates.size(); ++i)
    mTexts[i]->SetText(MultiplicityReel::CellText(rates[i]));
}

// Only the gold picture is drawn for the reel; another type shows its usual reward picture.
void UI_MultiplicityReward::ShowReward() {
  if (mRewardImage) {
    const std::string name = "reward_" + std::string(EnumName(mData.RewardType));
    const engine::Sprite* sprite = ResLoader::Instance().GetSprite(kAtlas, name);
    if (!sprite) sprite = GameUtil::GetRewardSprite(mData.RewardType);
    if (sprite) mRewardImage->SetSprite(sprite);
  }
  if (mNumText) mNumText->SetText("+" + std::to_string(mData.RewardNum));
}

void UI_MultiplicityReward::AskForAd() {
  // The ad may end after the window is destroyed, so the callback holds a weak reference and does
  // nothing once the window is gone.
  engine::Weak<UI_MultiplicityReward> self(this);
  AdShowHelper::ShowRewarded(
      [self] {
        if (UI_MultiplicityReward* window = self.Get()) window->Spin();
      },
      fmt::format(kAdPlacement, EnumName(mData.RewardType), EnumName(mData.OpenBy)));
}

void UI_MultiplicityReward::Spin() {
  // An ad that ends after the base amount was taken finds mGranted set and starts no reel.
  if (mGranted || !mItemPanenl) return;
  if (mMoreButton) mMoreButton->gameObject().SetActive(false);
  // The close button is blocked while the reel runs; otherwise TakeBase could pay the base first
  // and Grant would then drop the multiplied amount.
  if (mCloseButton) {
    mCloseButton->SetInteractable(false);
    SetActive(mCloseButton->gameObject().GetChild(0), false);
  }
  // The strip moves left by one width for each cell from the pointer cell to the stop cell. If
  // they were ten cells apart, stop would be -1310: the first tween would run on to -1330 and the
  // second ease back to -1310.
  const float stop = -(MultiplicityReel::kStopCell - MultiplicityReel::kPointerCell) * mItemWidth;
  engine::TweenManager& tweens = engine::Tweens();
  mSpin.Kill();
  mSpin = tweens.CreateSequence();
  mSpin
      .Append(tweens.MoveLocalX(*mItemPanenl, stop - kOvershoot, kSpinSeconds)
                  .SetEase(engine::Ease::kInOutSine))
      .Append(
          tweens.MoveLocalX(*mItemPanenl, stop, kSettleSeconds).SetEase(engine::Ease::kOutSine));
  // At a multiplier of 1 the amount does not change, so the pop, shake and count are left out and
  // the base is paid after a short wait.
  if (mData.Rate == 1) {
    mSpin.AppendInterval(kPlainPayDelay).OnComplete([this] {
      Grant(mData.RewardNum);
      CloseSelf();
    });
  } else {
    AppendRatedPayment(mSpin);
    mSpin.OnComplete([this] { CloseSelf(); });
  }
  mSpin.SetTarget(&gameObject());
}

// The "x" text pops, the panel shakes, the payment flies and the amount counts up to it.
void UI_MultiplicityReward::AppendRatedPayment(engine::Sequence& sequence) {
  engine::TweenManager& tweens = engine::Tweens();
  // A base of 50 at a rate of 3 pays 150. The callbacks run after this method has returned, so
  // they capture the amount by value.
  const int paid = mData.RewardNum * mData.Rate;
  sequence.AppendCallback([this] {
    if (!mRateText) return;
    mRateText->SetText("x" + std::to_string(mData.Rate));
    mRateText->transform().SetLocalScale({kRateTextStartScale, kRateTextStartScale});
    mRateText->gameObject().SetActive(true);
  });
  if (mRateText)
    sequence.Append(tweens.Scale(mRateText->transform(), kRateTextPeakScale, kRateTextPeakSeconds))
        .Append(tweens.Scale(mRateText->transform(), kRateTextEndScale, kRateTextEndSeconds));
  sequence.AppendCallback([this, paid] { Grant(paid); });
  if (mMain)
    sequence.Append(tweens.ShakePosition(*mMain, kShakeSeconds, kShakeStrength, kShakeVibrato,
                                         kShakeRandomness, true));
  // Join starts the count together with the shake; both last 0.3 seconds, and the window closes
  // 0.1 seconds later.
  sequence
      .Join(tweens.Float(static_cast<float>(mData.RewardNum), static_cast<float>(paid),
                         kCountSeconds, [this](float value) { ShowCount(value); }))
      .AppendInterval(kCloseAfterCountSeconds);
}

void UI_MultiplicityReward::ShowCount(float value) {
  // The tween passes fractions, so 99.6 is shown as +100.
  if (mNumText) mNumText->SetText("+" + std::to_string(std::lround(value)));
}

void UI_MultiplicityReward::TakeBase() {
  CloseSelf();
  Grant(mData.RewardNum);
}

void UI_MultiplicityReward::Grant(int num) {
  if (mGranted) return;
  // Set before paying, so any further call pays nothing until OnShow clears the flag.
  mGranted = true;
  const engine::Vec2 from = mRewardImage ? mRewardImage->transform().position() : engine::Vec2{};
  SaveManager::Instance().AddRewardWithFly(mData.RewardType, num, from);
  // The message carries the amount really paid, which after a spin is the multiplied one.
  if (mData.OpenBy == RewardSource::DrawBox) EventCenter::Send(BoxRewardClaimedMsg{num});
}
