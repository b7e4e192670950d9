#pragma once

#include "cashout/CashOutCardView.h"

// A card of the cash window: a cash tier paid out through the chosen channel. Its price is paid
// before the order starts; from then until the first stage the card counts the gem chips made
// against the tier's need.
class CashCashOutItem : public CashOutCardView {
 public:
  CashOutKind Kind() const override { return CashOutKind::Cash; }

 protected:
  std::string RequirementText(const CashOutTier& tier) const override;
  const char* RequirementIcon() const override { return "cash"; }
  bool ShowsTagWhileWaiting() const override { return mData.DeleteCash; }
  void ShowOwnContent(const CashOutTier& tier) override;
};
