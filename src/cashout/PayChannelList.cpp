/*
 * Puts together the channel lists of the windows: a country's own channels followed by a fixed
 * set, or the fixed store cards for gold.
 */
#include "cashout/PayChannelList.h"

#include <algorithm>

#include "core/controller/MainController.h"
#include "core/runtime/LogUtil.h"
#include "core/tables/records/Country_Record.h"

namespace {

void AddOnce(std::vector<PayChannel>& list, PayChannel channel) {
  if (std::find(list.begin(), list.end(), channel) == list.end()) list.push_back(channel);
}

}  // namespace

std::vector<PayChannel> PayChannelList::ForCountry(const std::string& countryCode) {
  std::vector<PayChannel> list;
  if (const auto* row = MainController::GetConfigRow<Country_Record>(countryCode)) {
    for (const std::string& name : row->Name()) {
      auto channel = ParseEnumName<PayChannel>(name);
      if (channel && *channel != PayChannel::Count) {
        AddOnce(list, *channel);
      } else {
        LogUtil::Error("PayChannelList: the country " + countryCode +
                       " names the unknown channel \"" + name + "\"");
      }
    }
  }
  // Runs for a country without a row too, which then gets just these six. A row naming OVO and
  // Momo gives OVO, Momo, Paypal, PayPay, Npay, Paytm, Yandex: what is already listed keeps its
  // place.
  for (int channel = static_cast<int>(PayChannel::Paypal);
       channel <= static_cast<int>(PayChannel::OVO); ++channel)
    AddOnce(list, static_cast<PayChannel>(channel));
  return list;
}

std::vector<PayChannel> PayChannelList::ForGoldCards() {
  return {PayChannel::GooglePlay, PayChannel::PlayStation, PayChannel::Steam, PayChannel::Walmart};
}
