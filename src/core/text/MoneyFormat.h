#pragma once

#include <string>

// Money texts. Cash and gift-card amounts are whole hundredths of the base unit; they are shown
// multiplied by the player's country multiple, in the country's currency pattern ("${0}").
class MoneyFormat {
 public:
  // The country row's multiple; without a row, the number in the text "money_multiple".
  static int CurCashMultiple();
  // "{0}" with pack B off; else the country row's pattern; without a row, the text "money_symbol".
  static std::string Symbol();
  // 1234567 -> "1,234,567".
  static std::string FormatThousands(int value);
  // amount x multiple as a number with two decimals ("1,234.56"); the decimals are dropped
  // without decimals or for a multiple of 100 and more (currencies without cents).
  static std::string FormatCashNumber(int amount, int multiple, bool withoutDecimals);
  static std::string FormatCash(int amount, bool withoutDecimals = false);
  static std::string FormatAmazon(int amount, bool withoutDecimals = false);
  // The amounts of the cash-out state window; the same form as FormatCash.
  static std::string FormatCashOutState(int amount, bool withoutDecimals = false);
};
