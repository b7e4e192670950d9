#pragma once

#include <memory>
#include <optional>

// What the application core and the chip game ask of the cash-out, which is built on top of
// them: the orders are checked after every balance change, rewarded ad and gem chip, and are
// written together with the player record. The application installs the cash-out's answers at
// start-up; until then there are no orders (nothing checked, nothing written).
class CashOutLink {
 public:
  virtual ~CashOutLink() = default;

  // Loads or makes the orders and starts their clock (start-up, after the player record).
  virtual void Init() = 0;
  virtual void CheckGoldTasks() = 0;
  virtual void CheckCashTasks() = 0;
  virtual void CheckAmazonTasks() = 0;
  // After a rewarded ad was watched (already counted in the player record).
  virtual void OnAdWatched() = 0;
  // A chip reached the gem level.
  virtual void OnGemChip() = 0;
  // Puts the orders into the store when they changed, without writing it; answers whether it did.
  virtual bool StageOrders() = 0;
  // The cash-out amount a cash balance counts towards; nothing when there are no cash orders.
  virtual std::optional<int> NextCashTarget(int cash) const = 0;

  // The installed answers, or those of a game without cash-out.
  static CashOutLink& Get();
  // Installs the answers for the current game; a fresh game starts without them.
  static void Install(std::unique_ptr<CashOutLink> link);
};
