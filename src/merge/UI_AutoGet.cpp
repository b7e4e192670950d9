/*
 * Shows one prize and credits it when a single tween sequence completes. OnShow copies the message
 * into mData and sets the hidden start state, PlayShowAnim runs the sequence, and its end calls
 * PayAndClose. OnHide empties mData, so the prize is paid before the window closes.
 */
#include "merge/UI_AutoGet.h"

#include <string>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/save/SaveManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UiHelpers.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

std::string AutoGetAmountText(const AutoGetArgs& args) {
  if (args.Type == RewardType::Cash) return "+" + MoneyFormat::FormatCash(args.Num);
  if (args.Type == RewardType::Amazon) return "+" + MoneyFormat::FormatAmazon(args.Num);
  return "+" + std::to_string(args.Num);
}

}  // namespace

void UI_AutoGet::OnInit() {
  engine::GameObject& root = gameObject();
  mCG = root.GetComponent<engine::CanvasGroup>();
  mMain = root.Find("Panel");
  mIcon = FindChild<engine::Image>(root, "Panel/Icon");
  mNumText = FindChild<engine::Text>(root, "Panel/Num");
}

void UI_AutoGet::OnShow(const std::any& msg) {
  // A message of another type gives null here, and PlayShowAnim then closes the popup without
  // paying.
  const auto* args = std::any_cast<AutoGetArgs>(&msg);
  mData = args ? std::optional<AutoGetArgs>(*args) : std::nullopt;
  if (mCG) {
    // A fade left from an earlier showing would go on changing the alpha set below.
    engine::Tweens().KillTweensOf(mCG);
    mCG->SetAlpha(0.f);
  }
  SetActive(mMain, false);
  if (mData) ShowPrize(*mData);
}

void UI_AutoGet::ShowPrize(const AutoGetArgs& args) {
  MainController::PlaySettlementSound();
  if (mNumText) {
    mNumText->SetText(AutoGetAmountText(args));
    mNumText->SetColor({1.f, 1.f, 1.f, 0.f});
  }
  if (mIcon) {
    const engine::Sprite* sprite = GameUtil::GetRewardSprite(args.Type);
    mIcon->gameObject().SetActive(sprite != nullptr);
    if (sprite) mIcon->SetSprite(sprite);
  }
  if (mMain) mMain->transform().SetLocalScale({kStartScale, kStartScale});
}

void UI_AutoGet::PlayShowAnim(std::function<void()> cb) {
  // Called at once, so the caller does not wait for the sequence to end.
  if (cb) cb();
  if (!mData) {
    CloseSelf();
    return;
  }
  // Without the parts to animate, the prize is still paid.
  if (!mCG || !mMain || !mNumText) {
    PayAndClose();
    return;
  }
  engine::TweenManager& tweens = engine::Tweens();
  engine::RectTransform& main = mMain->transform();
  mSeq.Kill();
  mSeq = tweens.CreateSequence();
  // The joined growth runs during the amount's fade, so the whole takes 0.3 + 0.15 + 0.3 + 0.15 +
  // 0.5 + 0.3 = 1.7 seconds.
  mSeq.Append(tweens.Fade(*mCG, 1.f, kFadeSeconds))
      .AppendCallback([this] { mMain->SetActive(true); })
      .Append(tweens.Scale(main, kShrinkScale, kBounceSeconds))
      .Append(tweens.Fade(*mNumText, 1.f, kFadeSeconds))
      .Join(tweens.Scale(main, kGrowScale, kBounceSeconds))
      .Append(tweens.Scale(main, 1.f, kBounceSeconds))
      .AppendInterval(kHoldSeconds)
      .Append(tweens.Fade(*mCG, 0.f, kFadeSeconds))
      .OnComplete([this] { PayAndClose(); })
      .SetTarget(&gameObject());
}

void UI_AutoGet::PlayHideAnim(std::function<void()> cb) {
  if (cb) cb();
}

// Only a popup that showed a prize leads to the rate request.
void UI_AutoGet::OnHide() {
  // A sequence left running would reach PayAndClose after mData has been emptied.
  mSeq.Kill();
  if (mData) MainController::TryShowRate();
  mData.reset();
}

void UI_AutoGet::PayAndClose() {
  const engine::Vec2 from = mIcon ? mIcon->transform().position() : engine::Vec2{};
  SaveManager::Instance().AddRewardWithFly(mData->Type, mData->Num, from);
  CloseSelf();
}
