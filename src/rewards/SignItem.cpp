/*
 * Fills in one day of the sign-in calendar by looking up its child objects by path at every call,
 * so nothing is cached. A text or picture that the layout lacks is skipped.
 */
#include "rewards/SignItem.h"

#include <string>

#include "core/device/GameUtil.h"
#include "core/text/LanguageLabel.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SignItem::SetDay(int day) {
  if (auto* title = FindChild<LanguageLabel>(gameObject(), "Content/Text")) {
    title->SetKey("sign_item_title");
    title->SetParams({std::to_string(day)});
  }
}

void SignItem::ShowReward(RewardType type, int num) {
  if (auto* icon = FindChild<engine::Image>(gameObject(), "Content/Icon"))
    icon->SetSprite(GameUtil::GetRewardSprite(type));
  if (auto* amount = FindChild<engine::Text>(gameObject(), "Content/Num"))
    amount->SetText(GameUtil::FormatRewardNum(type, num));
}

void SignItem::ShowGrandPrize(bool packB) {
  // Exactly one of the two pictures is on, so switching the pack while the page exists leaves no
  // trace of the other.
  SetActive(gameObject().Find("Content/Icon"), packB);
  SetActive(gameObject().Find("Content/IconA"), !packB);
}

void SignItem::ShowState(bool taken, bool today, bool locked) {
  engine::GameObject& item = gameObject();
  SetActive(item.Find("Content/Light"), today);
  SetActive(item.Find("Content/SelectIcon"), taken);
  // The mask and the lock are separate objects and always change together.
  SetActive(item.Find("Mask"), locked);
  SetActive(item.Find("Lock"), locked);
}
