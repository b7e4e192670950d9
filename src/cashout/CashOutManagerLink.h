#pragma once

#include "core/controller/CashOutLink.h"

// The cash-out's answers to the player record and the chip game: the order manager's.
class CashOutManagerLink final : public CashOutLink {
 public:
  void Init() override;
  void CheckGoldTasks() override;
  void CheckCashTasks() override;
  void CheckAmazonTasks() override;
  void OnAdWatched() override;
  void OnGemChip() override;
  bool StageOrders() override;
  std::optional<int> NextCashTarget(int cash) const override;
};
