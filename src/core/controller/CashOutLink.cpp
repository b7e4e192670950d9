/*
 * Hands out the installed cash-out, or a do-nothing default while none is installed, so callers
 * need no null check.
 */
#include "core/controller/CashOutLink.h"

#include <utility>

#include "core/controller/GameStatic.h"

namespace {

class NoCashOut final : public CashOutLink {
 public:
  void Init() override {}
  void CheckGoldTasks() override {}
  void CheckCashTasks() override {}
  void CheckAmazonTasks() override {}
  void OnAdWatched() override {}
  void OnGemChip() override {}
  bool StageOrders() override { return false; }
  std::optional<int> NextCashTarget(int) const override { return std::nullopt; }
};

GameStatic<std::unique_ptr<CashOutLink>>& InstalledCashOut() {
  static GameStatic<std::unique_ptr<CashOutLink>> installed;
  return installed;
}

}  // namespace

CashOutLink& CashOutLink::Get() {
  static NoCashOut none;
  // Read as const, because the non-const value() would put the holder on the reset list for a mere
  // lookup.
  const std::unique_ptr<CashOutLink>& link = std::as_const(InstalledCashOut()).value();
  return link ? *link : none;
}

void CashOutLink::Install(std::unique_ptr<CashOutLink> link) {
  InstalledCashOut() = std::move(link);
}
