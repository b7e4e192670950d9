#pragma once

#include "cashout/CashOutCardView.h"

// A card of the gold window: a store card of the chosen kind, bought with gold.
class GoldCashOutItem : public CashOutCardView {
 public:
  CashOutKind Kind() const override { return CashOutKind::Gold; }

 protected:
  std::string RequirementText(const CashOutTier& tier) const override;
  const char* RequirementIcon() const override { return "gold"; }
  float RequirementIconGap() const override { return 0.f; }
};
