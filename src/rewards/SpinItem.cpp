/*
 * Drives one slot of the giveaways draw through child objects looked up once, in the constructor.
 * The slot object is not owned and must outlive this one. The light's active state is the
 * selection itself; no separate flag is kept.
 */
#include "rewards/SpinItem.h"

#include "core/device/GameUtil.h"
#include "core/windows/UiHelpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

SpinItem::SpinItem(engine::GameObject& slot) : mSlot(&slot) {
  mLight = slot.Find("Light");
  iconImage = FindChild<engine::Image>(slot, "Icon");
  nameText = FindChild<engine::Text>(slot, "Name");
  mNum = FindChild<engine::Text>(slot, "Num");
  SetSelected(false);
}

void SpinItem::ShowSlot(RewardType type, int num) {
  // A type without a sprite leaves the previous picture in place.
  if (iconImage)
    if (const engine::Sprite* sprite = GameUtil::GetRewardSprite(type))
      iconImage->SetSprite(sprite);
  if (nameText) nameText->SetText(GameUtil::GetRewardName(type));
  if (mNum) {
    mNum->SetText(GameUtil::FormatRewardNum(type, num));
    // The text is filled in before it is hidden, so the amount can still be read from the slot.
    mNum->gameObject().SetActive(false);
  }
}

bool SpinItem::Selected() const {
  return mLight && mLight->activeSelf();
}

void SpinItem::SetSelected(bool selected) {
  SetActive(mLight, selected);
}
