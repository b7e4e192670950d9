/*
 * Checks how amounts in hundredths become the money texts shown to the player. An amount is
 * multiplied by a factor for the country, grouped by thousands and placed into a symbol template
 * containing {0}. The factor and symbol come from the country's table row, or from the language
 * texts when there is none, and the pack B switch decides whether a currency is shown. Tests on
 * shipped data must load the tables and set the country before formatting.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/tables/TableManager.h"
#include "core/text/LanguageManager.h"
#include "core/text/MoneyFormat.h"
#include "monetisation/GameMonetisation.h"
#include "monetisation/PackBManager.h"
#include "unit/core/text/LanguageTestBase.h"

namespace {

using Texts = std::vector<std::tuple<std::string, int, std::string>>;

TEST(MoneyFormatNumbers, FormatCashNumberWorkedValues) {
  struct Case {
    int amount;
    int multiple;
    bool withoutDecimals;
    const char* expected;
  };
  // The amount times the multiple is in hundredths, and the fraction is cut off, not rounded.
  // 12345 times 150 is 1851750, or 18517.50; a multiple of 100 or more hides the decimals, giving
  // "18,517". With 99 the decimals stay: "12,221.55". The case with 2000000000 has a product far
  // beyond 32 bits, so the calculation needs a wider type.
  const Case cases[] = {
      {5, 1, false, "0.05"},
      {45, 1, false, "0.45"},
      {123456, 1, false, "1,234.56"},
      {123456, 1, true, "1,234"},
      {1500, 100, false, "1,500"},
      {0, 100, false, "0"},
      {0, 1, false, "0.00"},
      {0, 1, true, "0"},
      {5, 1, true, "0"},
      {45, 1, true, "0"},
      {3, 10, false, "0.30"},
      {100, 1, false, "1.00"},
      {99999, 1, false, "999.99"},
      {100000, 1, false, "1,000.00"},
      {12345678, 1, false, "123,456.78"},
      {12345, 150, false, "18,517"},
      {12345, 99, false, "12,221.55"},
      {2000000000, 20000, false, "400,000,000,000"},
      {-250, 1, false, "-2.50"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MoneyFormat::FormatCashNumber(c.amount, c.multiple, c.withoutDecimals), c.expected)
        << c.amount << " x " << c.multiple << (c.withoutDecimals ? " without decimals" : "");
}

TEST(MoneyFormatNumbers, FormatThousandsGroupsByThreeFromTheRight) {
  // INT_MIN is included because its magnitude does not fit in an int, so simply negating the value
  // would overflow. 100000 checks that no comma is put in front of a full group.
  const std::pair<int, const char*> cases[] = {
      {1234567, "1,234,567"},      {999, "999"}, {0, "0"},          {1000, "1,000"},
      {100000, "100,000"},         {12, "12"},   {-1234, "-1,234"}, {INT_MAX, "2,147,483,647"},
      {INT_MIN, "-2,147,483,648"},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(MoneyFormat::FormatThousands(value), expected) << value;
}

class MoneyFormatTest : public LanguageTestBase {
 protected:
  // The stored switch, read through the monetisation answers that the game installs at start-up.
  static void SetPackB(bool on) {
    GameMonetisation::Install();
    PrefsUtil::SetBool(PackBManager::kPackBKey, on);
  }
  // Starts as a player whose first start was in `region`.
  static void StartIn(const std::string& region, LanguageTypeEnum language) {
    // Stored before Init, which keeps an existing code and so ignores the device region.
    PrefsUtil::SetString(LanguageManager::kCountryCodeKey, region);
    LanguageManager::Instance().Init(language);
  }
};

TEST_F(MoneyFormatTest, PackBOffShowsThePlainNumberWithoutCurrency) {
  StartWithShippedAssets();
  TableManager::Instance().LoadAll();
  SetPackB(false);
  StartIn("JP", LanguageTypeEnum::Japanese);

  // The bare placeholder is a template without a currency, so the number appears alone.
  EXPECT_EQ(MoneyFormat::Symbol(), "{0}");
  EXPECT_EQ(MoneyFormat::CurCashMultiple(), 150) << "the multiple does not depend on pack B";

  // Moves to a country without a row, where the multiple is 1. With Japan's 150 the same 250 would
  // come out as 375.
  StartIn("ZZ", LanguageTypeEnum::English);
  EXPECT_EQ(MoneyFormat::FormatCash(250), "2.50");
  EXPECT_EQ(MoneyFormat::FormatCash(250, true), "2");
  EXPECT_EQ(MoneyFormat::FormatAmazon(250), "2.50");
  EXPECT_EQ(MoneyFormat::FormatCashOutState(250), "2.50");
}

TEST_F(MoneyFormatTest, ACountryWithoutARowUsesTheLanguageTexts) {
  WriteLanguages({{"한국어", 2, "Language/Texts/Korean",
                   Texts{{"money_multiple", 0, "100"}, {"money_symbol", 1, "₩{0}"}}},
                  {"English", 0, "Language/Texts/English",
                   Texts{{"money_multiple", 0, "ten"}, {"money_symbol", 1, "${0}"}}}});
  StartWithFixtureAssets();
  // The tables are not loaded in this test, so even "KR", which has a row in the shipped data,
  // takes its values from the language texts.
  SetPackB(true);
  StartIn("KR", LanguageTypeEnum::Korean);

  EXPECT_EQ(MoneyFormat::CurCashMultiple(), 100);
  EXPECT_EQ(MoneyFormat::Symbol(), "₩{0}");
  EXPECT_EQ(MoneyFormat::FormatCash(12345), "₩12,345");

  StartIn("KR", LanguageTypeEnum::English);
  int64_t mark = LogMark();
  // "ten" cannot be read as a number, so the multiple becomes 1 and 12345 shows as $123.45.
  EXPECT_EQ(MoneyFormat::CurCashMultiple(), 1);
  EXPECT_TRUE(Contains(ErrorsSince(mark), "money_multiple is not a whole number: ten"));
  EXPECT_EQ(MoneyFormat::FormatAmazon(12345), "$123.45");
}

TEST_F(MoneyFormatTest, EachCountryShowsItsCurrencyAndPayoutChannel) {
  StartWithShippedAssets();
  TableManager::Instance().LoadAll();
  SetPackB(true);
  // 12345 hundredths times the country's multiple; currencies with a multiple of 100 or more
  // show no decimals.
  struct Case {
    const char* region;
    const char* cash;
    const char* cashWhole;
    const char* payout;
  };
  // For Brazil the multiple is 5: 12345 times 5 is 61725 hundredths, hence R$617.25, and R$617
  // without decimals. The symbol can also follow the number, as with the euro, because it is a
  // template and not a prefix.
  const Case cases[] = {
      {"US", "$123.45", "$123", "Paypal"},          {"GB", "£123.45", "£123", "Paypal"},
      {"CA", "CA$123.45", "CA$123", "Paypal"},      {"AU", "A$123.45", "A$123", "Paypal"},
      {"DE", "123.45 €", "123 €", "Paypal"},        {"FR", "123.45 €", "123 €", "Paypal"},
      {"ES", "123.45 €", "123 €", "Paypal"},        {"IT", "123.45 €", "123 €", "Paypal"},
      {"BR", "R$617.25", "R$617", "Pagseguro"},     {"MX", "MX$2,098.65", "MX$2,098", "OXXO"},
      {"JP", "¥18,517", "¥18,517", "PayPay"},       {"KR", "₩160,485", "₩160,485", "Npay"},
      {"IN", "₹9,876.00", "₹9,876", "Paytm"},       {"ID", "Rp1,851,750", "Rp1,851,750", "DANA"},
      {"PH", "₱6,789.75", "₱6,789", "Gcash"},       {"TH", "฿4,320.75", "฿4,320", "TrueMoney"},
      {"VN", "2,962,800 ₫", "2,962,800 ₫", "Momo"}, {"RU", "11,110.50 ₽", "11,110 ₽", "Yandex"},
      {"TW", "NT$3,703.50", "NT$3,703", "Paypal"},  {"HK", "HK$987.60", "HK$987", "Paypal"},
      {"LA", "₭2,469,000", "₭2,469,000", "Paypal"},
  };
  for (const Case& c : cases) {
    // English everywhere: the country alone decides the money form and the channel.
    StartIn(c.region, LanguageTypeEnum::English);
    EXPECT_EQ(MoneyFormat::FormatCash(12345), c.cash) << c.region;
    EXPECT_EQ(MoneyFormat::FormatCash(12345, true), c.cashWhole) << c.region;
    EXPECT_EQ(MoneyFormat::FormatAmazon(12345), c.cash) << c.region;
    EXPECT_EQ(LanguageManager::Instance().GetPayoutName(), c.payout) << c.region;
  }
}

TEST_F(MoneyFormatTest, ARegionChangeAfterTheFirstStartChangesNothing) {
  StartWithShippedAssets();
  TableManager::Instance().LoadAll();
  SetPackB(true);
  SetDeviceRegion("JP");
  LanguageManager::Instance().Init(LanguageTypeEnum::Japanese);
  ASSERT_EQ(MoneyFormat::FormatCash(12345), "¥18,517");
  // Needed for the restart below, which reads the country code and the pack B switch back from the
  // file.
  PrefsUtil::Save();

  SharedInstances::ResetAll();
  AttachStore();
  // The monetisation answers and the tables are set up again after the reset, as at a real start.
  // SetPackB is not called, so the currency in the result shows that the switch itself was kept.
  GameMonetisation::Install();
  TableManager::Instance().LoadAll();
  SetDeviceRegion("US");
  LanguageManager::Instance().Init(LanguageTypeEnum::English);
  EXPECT_EQ(LanguageManager::Instance().CountryCode(), "JP");
  EXPECT_EQ(MoneyFormat::FormatCash(12345), "¥18,517");
  EXPECT_EQ(LanguageManager::Instance().GetPayoutName(), "PayPay");
}

}  // namespace
