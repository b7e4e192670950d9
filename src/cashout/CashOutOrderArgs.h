#pragma once

#include "cashout/CashOutKind.h"
#include "cashout/PayChannel.h"

// What the order window is opened with: the channel the order is paid through, the order's table
// and its tier.
struct CashOutOrderArgs {
  PayChannel CashOutType = PayChannel::Paypal;
  CashOutKind TaskType = CashOutKind::Cash;
  int Index = 0;
};
