/*
 * Numbers the payment channels and ties each to its name, used both to read the country sheet and
 * to build logo picture names. The numbers are also data: the stored account list is indexed by
 * them and the bound channel is stored as one, so existing values must keep their meaning.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/runtime/EnumNames.h"

// A payment channel a cash-out can be paid through. The country sheet names channels by their
// exact names, which are also part of the channels' picture names.
enum class PayChannel {
  // ForCountry walks from Paypal to OVO by number, so these six have to stay consecutive.
  Paypal = 0,
  PayPay = 1,
  Npay = 2,
  Paytm = 3,
  Yandex = 4,
  OVO = 5,
  CashS = 6,
  WebMoney = 7,
  DANA = 8,
  Pagseguro = 9,
  Picpay = 10,
  MercadoPago = 11,
  Granpay = 12,
  Gcash = 13,
  SCB = 14,
  TrueMoney = 15,
  QIWI = 16,
  OXXO = 17,
  ZaloPay = 18,
  Boost = 19,
  Momo = 20,
  Amazon = 21,
  GooglePlay = 22,
  PlayStation = 23,
  Steam = 24,
  Walmart = 25,
  // Not a channel but the number of them: a channel added as 26 moves this to 27 and needs a pair
  // in the name table below.
  Count = 26,
};

template <>
struct EnumNameTable<PayChannel> {
  static constexpr std::array<std::pair<PayChannel, std::string_view>, 26> entries{{
      {PayChannel::Paypal, "Paypal"},
      {PayChannel::PayPay, "PayPay"},
      {PayChannel::Npay, "Npay"},
      {PayChannel::Paytm, "Paytm"},
      {PayChannel::Yandex, "Yandex"},
      {PayChannel::OVO, "OVO"},
      {PayChannel::CashS, "CashS"},
      {PayChannel::WebMoney, "WebMoney"},
      {PayChannel::DANA, "DANA"},
      {PayChannel::Pagseguro, "Pagseguro"},
      {PayChannel::Picpay, "Picpay"},
      {PayChannel::MercadoPago, "MercadoPago"},
      {PayChannel::Granpay, "Granpay"},
      {PayChannel::Gcash, "Gcash"},
      {PayChannel::SCB, "SCB"},
      {PayChannel::TrueMoney, "TrueMoney"},
      {PayChannel::QIWI, "QIWI"},
      {PayChannel::OXXO, "OXXO"},
      {PayChannel::ZaloPay, "ZaloPay"},
      {PayChannel::Boost, "Boost"},
      {PayChannel::Momo, "Momo"},
      {PayChannel::Amazon, "Amazon"},
      {PayChannel::GooglePlay, "GooglePlay"},
      {PayChannel::PlayStation, "PlayStation"},
      {PayChannel::Steam, "Steam"},
      {PayChannel::Walmart, "Walmart"},
  }};
};
