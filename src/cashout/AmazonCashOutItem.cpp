/*
 * Shows the tier's card value in the Amazon money format.
 */
#include "cashout/AmazonCashOutItem.h"

#include "cashout/CashOutTier.h"
#include "core/text/MoneyFormat.h"

std::string AmazonCashOutItem::ValueText(const CashOutTier& tier) const {
  return MoneyFormat::FormatAmazon(tier.CardValue, true);
}
