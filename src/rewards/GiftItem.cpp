/*
 * Fills a prize row from the player's balance and the prize's sheet row. The constructor looks the
 * parts up once and keeps plain pointers, so the row object must outlive the item.
 */
#include "rewards/GiftItem.h"

#include <string>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/runtime/EnumNames.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/DrawRewardBase_Record.h"
#include "core/windows/UiHelpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

GiftItem::GiftItem(engine::GameObject& row) : mRow(&row) {
  rewardIcon = FindChild<engine::Image>(row, "Icon");
  rewardNameText = FindChild<engine::Text>(row, "Name");
  progressImage = FindChild<engine::Image>(row, "Progress/Fill");
  progressText = FindChild<engine::Text>(row, "Progress/Text");
}

void GiftItem::ShowPrize(RewardType type) {
  if (rewardIcon)
    if (const engine::Sprite* sprite = GameUtil::GetRewardSprite(type))
      rewardIcon->SetSprite(sprite);
  if (rewardNameText) rewardNameText->SetText(GameUtil::GetRewardName(type));
  const int held = SaveManager::Instance().GetBalance(type);
  const auto* row =
      MainController::GetConfigRow<DrawRewardBase_Record>(std::string(EnumName(type)));
  // A prize without a sheet row counts as needing 0: the text ends in "/0" and the bar is set
  // empty instead of dividing by zero. With 3 held of 12 the bar is a quarter full.
  const int need = row ? row->Need() : 0;
  if (progressText) progressText->SetText(std::to_string(held) + "/" + std::to_string(need));
  if (progressImage)
    progressImage->SetFillAmount(need > 0 ? static_cast<float>(held) / static_cast<float>(need)
                                          : 0.f);
}
