/*
 * Settles what one gift box reward pays, shows it and later pays that same result. ShowReward
 * fixes the type and amount in mType and mRewardNum, and Collect pays from those fields, so it
 * must come after ShowReward. FindParts comes before both.
 */
#include "rewards/GiftBoxRewardItem.h"

#include <cmath>
#include <string>

#include "core/device/GameUtil.h"
#include "core/runtime/EnumNames.h"
#include "core/save/SaveManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UiHelpers.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

std::string GiftBoxRewardText(RewardType type, int num) {
  if (type == RewardType::Gold) return MoneyFormat::FormatThousands(num);
  if (type == RewardType::Cash || type == RewardType::Amazon) return MoneyFormat::FormatCash(num);
  return std::to_string(num);
}

}  // namespace

void GiftBoxRewardItem::FindParts() {
  engine::GameObject& row = gameObject();
  mIcon = FindChild<engine::Image>(row, "Icon");
  mNum = FindChild<engine::Text>(row, "Num");
  mCG = row.GetComponent<engine::CanvasGroup>();
  mLight = row.Find("Light");
}

void GiftBoxRewardItem::ShowReward(RewardType type, int num, float rate, float delay) {
  mType = type == RewardType::Giveaways ? GameUtil::RandomGiveawaysPrize() : type;
  // The amount is looked up under the type passed in, not under the prize that Giveaways was just
  // turned into.
  if (num <= 0) num = GameUtil::RandomRewardNum(std::string(EnumName(type)));
  // Rounded up: 5 at a rate of 1.5 is 7.5 and becomes 8.
  mRewardNum = static_cast<int>(std::ceil(static_cast<double>(num) * rate));
  if (mIcon) {
    const engine::Sprite* sprite = GameUtil::GetRewardSprite(mType);
    mIcon->gameObject().SetActive(sprite != nullptr);
    if (sprite) mIcon->SetSprite(sprite);
  }
  if (mNum) mNum->SetText(GiftBoxRewardText(mType, mRewardNum));
  SetActive(mLight, true);
  PlayAppear(delay);
}

void GiftBoxRewardItem::PlayAppear(float delay) {
  engine::RectTransform& shown = transform();
  shown.SetLocalScale({kStartScale, kStartScale});
  // An appearance still running would fight the new one over scale and alpha.
  mAppear.Kill();
  if (!mCG) return;
  // Alpha drops to 0 at once, so the row stays unseen through the delay. It then grows to 1.1
  // while fading in for 0.3 s, and takes 0.15 s each to shrink to 0.9 and settle at 1, 0.6 s after
  // the delay in all.
  mCG->SetAlpha(0.f);
  engine::TweenManager& tweens = engine::Tweens();
  mAppear = tweens.CreateSequence();
  mAppear.AppendInterval(delay)
      .Append(tweens.Fade(*mCG, 1.f, kFadeSeconds))
      .Join(tweens.Scale(shown, kGrowScale, kFadeSeconds))
      .Append(tweens.Scale(shown, kShrinkScale, kBounceSeconds))
      .Append(tweens.Scale(shown, 1.f, kBounceSeconds))
      .SetTarget(&gameObject());
}

void GiftBoxRewardItem::Collect() {
  const engine::Vec2 from = mIcon ? mIcon->transform().position() : transform().position();
  SaveManager::Instance().AddRewardWithFly(mType, mRewardNum, from);
}
