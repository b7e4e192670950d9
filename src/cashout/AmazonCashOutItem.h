#pragma once

#include "cashout/CashOutCardView.h"

// A card of the gift-card window: a gift-card tier, always paid out as an Amazon card; its
// requirement is the card's own value of gift-card balance.
class AmazonCashOutItem : public CashOutCardView {
 public:
  CashOutKind Kind() const override { return CashOutKind::Amazon; }

 protected:
  std::string ValueText(const CashOutTier& tier) const override;
  std::string RequirementText(const CashOutTier& tier) const override { return ValueText(tier); }
  const char* RequirementIcon() const override { return "amazon"; }
};
