#pragma once

#include <string>
#include <vector>

#include "cashout/PayChannel.h"

// The payment channels a window offers.
class PayChannelList {
 public:
  // The channels of the country's row in the country sheet, in order (names that are no channel
  // are left out, logged), then Paypal to OVO where missing.
  static std::vector<PayChannel> ForCountry(const std::string& countryCode);
  // The store cards gold is paid out as.
  static std::vector<PayChannel> ForGoldCards();
};
