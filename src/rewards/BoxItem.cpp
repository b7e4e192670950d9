/*
 * Runs one box through its states: Bind closes it and connects the tap, Open shows the result,
 * credits it and swaps the closed face for the open one. The tap only calls the owner's callback;
 * the owner decides the reward and calls Open. Parts missing from the scene are skipped, so a box
 * without a light or an icon still pays.
 */
#include "rewards/BoxItem.h"

#include <string>

#include "core/device/GameUtil.h"
#include "core/save/SaveManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UiHelpers.h"
#include "engine/anim/LoopType.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

std::string BoxAmountText(RewardType reward, int rewardNum) {
  // Cash and Amazon amounts go through the money format; other rewards show a plain count, so 50
  // becomes "+50".
  if (reward == RewardType::Cash || reward == RewardType::Amazon)
    return MoneyFormat::FormatCash(rewardNum);
  return "+" + std::to_string(rewardNum);
}

}  // namespace

BoxItem::BoxItem(engine::GameObject& box) : box_(box) {
  mBoxButton = box.Find("BoxButton");
  mRewardGo = box.Find("RewardGo");
  mIconImage = FindChild<engine::Image>(box, "RewardGo/Icon");
  mNumText = FindChild<engine::Text>(box, "RewardGo/Num");
  RewardRate = FindChild<engine::Text>(box, "RewardGo/RewardRate");
  mLight = box.Find("Light");
  AdIcon = box.Find("BoxButton/AdIcon");
  TextRate = FindChild<engine::Text>(box, "RateBadge/TextRate");
}

void BoxItem::Bind(int index, const std::function<void(int)>& callback) {
  // Only the first call takes the index and callback; later ones ignore both arguments. This keeps
  // one handler on the button, where repeated binding would add more. The handler holds `this`, so
  // the item must stay at its address while the button can be tapped.
  if (mIndex < 0) {
    mIndex = index;
    if (auto* button = mBoxButton ? mBoxButton->GetComponent<engine::Button>() : nullptr)
      AddClick(*button, [this, callback] { callback(mIndex); });
  }
  // The old glow is stopped first, so it cannot go on scaling the light of a box that is closed
  // again.
  glow_.Kill();
  SetActive(mLight, false);
  mHasOpen = false;
  mRewardType = RewardType::Empty;
  SetActive(mBoxButton, true);
  SetActive(mRewardGo, false);
}

void BoxItem::Open(RewardType reward, int rewardNum) {
  // Remembered because ShowNum later formats its amount by this type.
  mRewardType = reward;
  PulseGlow();
  mHasOpen = true;
  ShowReward(reward, rewardNum);
  Credit(reward, rewardNum);
  SetActive(mBoxButton, false);
  SetActive(mRewardGo, true);
}

void BoxItem::PulseGlow() {
  if (!mLight) return;
  glow_.Kill();
  mLight->SetActive(true);
  engine::RectTransform& light = mLight->transform();
  light.SetLocalScale({kGlowStartScale, kGlowStartScale});
  // The completion callback holds the light object itself rather than the box item.
  engine::GameObject* glowing = mLight;
  glow_ = engine::Tweens()
              .Scale(light, 1.f, kGlowSeconds)
              .SetLoops(kGlowPulses, engine::LoopType::kYoyo)
              .SetTarget(glowing)
              .OnComplete([glowing] { glowing->SetActive(false); });
}

void BoxItem::ShowReward(RewardType reward, int rewardNum) {
  // A multiplier uses its own text in place of icon and amount, so each part is switched on or off
  // here to undo what an earlier opening left.
  const bool rate = reward == RewardType::Rate;
  if (mIconImage) {
    if (!rate) {
      mIconImage->SetSprite(GameUtil::GetRewardSprite(reward));
      // Reward pictures may differ in size, so the icon takes the new sprite's own size and an
      // unscaled transform.
      mIconImage->SetNativeSize();
      mIconImage->transform().SetLocalScale({1, 1});
    }
    mIconImage->gameObject().SetActive(!rate);
  }
  if (mNumText) {
    if (!rate) mNumText->SetText(BoxAmountText(reward, rewardNum));
    mNumText->gameObject().SetActive(!rate);
  }
  if (RewardRate) {
    if (rate) RewardRate->SetText(kRatePrefix + std::to_string(rewardNum));
    RewardRate->gameObject().SetActive(rate);
  }
}

void BoxItem::Credit(RewardType reward, int rewardNum) {
  if (reward == RewardType::Rate) return;
  if (reward == RewardType::Gold) {
    // The coins start from the icon, or from the box itself if it has no icon.
    const engine::Vec2 from =
        mIconImage ? mIconImage->transform().position() : box_.transform().position();
    SaveManager::Instance().AddRewardWithFly(RewardType::Gold, rewardNum, from);
    return;
  }
  GameUtil::OpenRewardWindow(reward, rewardNum, RewardSource::DrawBox, 0, {}, false);
}

// Changes the shown amount only; nothing is credited.
void BoxItem::ShowNum(int rewardNum) {
  if (mNumText) mNumText->SetText(BoxAmountText(mRewardType, rewardNum));
}

void BoxItem::ShowAdIcon(bool shown) {
  SetActive(AdIcon, shown);
}

void BoxItem::ShowRateBadge(int rate) {
  if (!TextRate) return;
  if (rate > 0) TextRate->SetText(kRatePrefix + std::to_string(rate));
  // The badge is the text's parent, so hiding it takes its whole picture along. A rate of 3 reads
  // "X3"; at 0 or below the old text stays but is hidden.
  if (engine::RectTransform* badge = TextRate->transform().parent())
    badge->gameObject().SetActive(rate > 0);
}
