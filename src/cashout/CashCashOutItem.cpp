/*
 * Fills the cash card's own parts: the price as its requirement, and the gem chip bar.
 */
#include "cashout/CashCashOutItem.h"

#include "cashout/CashOutTier.h"
#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

std::string CashCashOutItem::RequirementText(const CashOutTier& tier) const {
  return MoneyFormat::FormatCash(tier.CardValue, true);
}

void CashCashOutItem::ShowOwnContent(const CashOutTier& tier) {
  // Holds from payment until the first stage begins. The panel is switched both ways, so a card
  // given another order does not keep an old bar. Without player data the bar counts from 0.
  const bool countingGemChips = mData.DeleteCash && mData.TaskIndex == 0;
  SetActive(Part("Waiting/GemPanel"), countingGemChips);
  if (!countingGemChips) return;
  const GameData* player = MainController::UserData();
  ShowBar(FindChild<engine::Image>(gameObject(), "Waiting/GemPanel/Bar/Fill"),
          TextPart("Waiting/GemPanel/Bar/Text"), player ? player->GetGemTimesOutNewPlayerCash : 0,
          tier.NeedGemNum);
}
