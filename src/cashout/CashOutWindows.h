#pragma once

// The windows of the cash-out, and its answers to the player record (the order checks after
// balance changes and ads, and the saving of the orders). The application registers them at
// start-up, as it does for every other subsystem.
class CashOutWindows {
 public:
  static void Register();
};
