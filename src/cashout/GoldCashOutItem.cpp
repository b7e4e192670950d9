/*
 * Writes a gold tier's price on its card with thousands formatting.
 */
#include "cashout/GoldCashOutItem.h"

#include "cashout/CashOutTier.h"
#include "core/text/MoneyFormat.h"

std::string GoldCashOutItem::RequirementText(const CashOutTier& tier) const {
  return MoneyFormat::FormatThousands(tier.NeedGold);
}
