/*
 * Turns integer amounts into money texts without floating-point arithmetic. FormatCash multiplies
 * the amount by the country's multiple, places the decimal point by cutting the digit string, and
 * puts the result into the currency pattern. The multiple and the pattern come from the country
 * row, or from the language's texts when there is no row.
 */
#include "core/text/MoneyFormat.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "core/controller/MainController.h"
#include "core/runtime/LogUtil.h"
#include "core/tables/records/Country_Record.h"
#include "core/text/FormatPlaceholders.h"
#include "core/text/LanguageManager.h"

namespace {

const Country_Record* CurCountry() {
  return MainController::GetConfigRow<Country_Record>(MainController::LanguageMgr().CountryCode());
}

// Digits with "," between every group of three, counted from the right.
std::string GroupThousands(const std::string& digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    // For "1234567", commas go in where 6 and 3 digits remain, giving "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string WithSign(bool negative, const std::string& text) {
  // An amount cut down to "0" loses its sign, so "-0" is never shown.
  return negative && text != "0" ? "-" + text : text;
}

}  // namespace

int MoneyFormat::CurCashMultiple() {
  if (const Country_Record* country = CurCountry()) return country->Multiple();
  std::string text = MainController::GetText(LanguageEnum::money_multiple);
  int multiple = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), multiple);
  // The whole text must be a number: "100x" or an empty text is logged and counts as 1.
  if (error != std::errc() || end != text.data() + text.size()) {
    LogUtil::Error("money_multiple is not a whole number: " + text);
    return 1;
  }
  return multiple;
}

std::string MoneyFormat::Symbol() {
  if (!MainController::IsPackB()) return "{0}";
  if (const Country_Record* country = CurCountry()) return country->Symbol();
  return MainController::GetText(LanguageEnum::money_symbol);
}

std::string MoneyFormat::FormatThousands(int value) {
  // Widened first, because the absolute value of the smallest int doesn't fit in an int.
  return WithSign(value < 0, GroupThousands(std::to_string(std::llabs(int64_t{value}))));
}

std::string MoneyFormat::FormatCashNumber(int amount, int multiple, bool withoutDecimals) {
  // Multiplied in 64 bits, since the product can exceed an int.
  int64_t v = int64_t{amount} * multiple;
  std::string s = std::to_string(std::llabs(v));
  bool whole = multiple >= 100 || withoutDecimals;
  std::string text;
  // Short numbers need leading zeros: 5 becomes "0.05" and 50 becomes "0.50". From three digits
  // on, the last two are the decimals, so 123456 gives "1,234.56". Dropped decimals are cut, not
  // rounded: 199 gives "1".
  if (s.size() == 1)
    text = whole ? "0" : "0.0" + s;
  else if (s.size() == 2)
    text = withoutDecimals ? "0" : "0." + s;
  else {
    text = GroupThousands(s.substr(0, s.size() - 2));
    if (!whole) text += "." + s.substr(s.size() - 2);
  }
  return WithSign(v < 0, text);
}

std::string MoneyFormat::FormatCash(int amount, bool withoutDecimals) {
  return FormatPlaceholders(Symbol(),
                            {FormatCashNumber(amount, CurCashMultiple(), withoutDecimals)});
}

std::string MoneyFormat::FormatAmazon(int amount, bool withoutDecimals) {
  return FormatCash(amount, withoutDecimals);
}

std::string MoneyFormat::FormatCashOutState(int amount, bool withoutDecimals) {
  return FormatCash(amount, withoutDecimals);
}
