/*
 * Draws one wheel slot: Show puts the reward's picture and amount on the parts found at
 * construction, and either part may be absent.
 */
#include "rewards/WheelItem.h"

#include <string>

#include "core/device/GameUtil.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/WheelSlotData.h"

namespace {

std::string WheelSlotAmountText(RewardType type, int num) {
  if (type == RewardType::Cash || type == RewardType::Amazon) return MoneyFormat::FormatCash(num);
  return std::to_string(num);
}

}  // namespace

WheelItem::WheelItem(engine::GameObject& object)
    : mObject(&object),
      mIconImage(FindChild<engine::Image>(object, "Icon")),
      mNumText(FindChild<engine::Text>(object, "Num")) {}

void WheelItem::Show(const WheelSlotData& data) {
  const RewardType type = data.Type();
  if (mIconImage) {
    const engine::Sprite* sprite = GameUtil::GetRewardSprite(type);
    // A reward without a sprite hides the icon, so the picture of an earlier reward does not
    // remain.
    mIconImage->gameObject().SetActive(sprite != nullptr);
    if (sprite) {
      mIconImage->SetSprite(sprite);
      // The native size comes from the sprite, so it is applied after the sprite is set.
      mIconImage->SetNativeSize();
    }
  }
  if (mNumText) mNumText->SetText(WheelSlotAmountText(type, data.Num));
}

engine::RectTransform& WheelItem::rect() {
  // Looked up on first use and then kept.
  if (!mRect) mRect = &mObject->transform();
  return *mRect;
}
