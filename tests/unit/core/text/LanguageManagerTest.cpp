/*
 * Checks how the language manager picks a language, loads its texts, resolves keys, reports faults
 * and keeps the country code. A typical test writes a small language asset, starts the engine,
 * calls Init and then compares both the returned texts and the error lines logged after a mark.
 * The manager is a shared instance, so a restart of the game is imitated by resetting the shared
 * instances and attaching the same preferences file again. The last tests leave the fixtures
 * behind and check the key enumeration and the shipped language files.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/controller/MainController.h"
#include "core/text/LanguageManager.h"
#include "unit/core/text/LanguageTestBase.h"

namespace {

using Texts = std::vector<std::tuple<std::string, int, std::string>>;

class LanguageManagerTest : public LanguageTestBase {
 protected:
  // Asks for the instance on each call instead of keeping a reference, because some tests reset
  // the shared instances halfway through.
  LanguageManager& manager() { return LanguageManager::Instance(); }
};

TEST_F(LanguageManagerTest, FindsTheFirstLanguageWithTheNumberElseTheFirstOfTheAsset) {
  // German comes first although English has number 0, which shows that the fallback goes by
  // position in the list and not by number. Number 1 appears twice to show that the earlier entry
  // is chosen.
  WriteLanguages({{"Deutsch", 6, "Language/Texts/German", Texts{{"claim", 30, "Abholen"}}},
                  {"English", 0, "Language/Texts/English", Texts{{"claim", 30, "Claim"}}},
                  {"日本語", 1, "Language/Texts/Japanese", Texts{{"claim", 30, "受け取る"}}},
                  {"日本語 2", 1, "Language/Texts/Japanese2", Texts{{"claim", 30, "もらう"}}}});
  StartWithFixtureAssets();

  LanguageType japanese = manager().FindLanguage(LanguageTypeEnum::Japanese);
  EXPECT_EQ(japanese.languageTypeName, "日本語");
  EXPECT_EQ(japanese.languageTypeEnum, LanguageTypeEnum::Japanese);
  ASSERT_EQ(japanese.allValue.size(), 1u);
  EXPECT_EQ(japanese.allValue[0].value, "受け取る");

  int64_t mark = LogMark();
  LanguageType fallback = manager().FindLanguage(LanguageTypeEnum::Korean);
  EXPECT_EQ(fallback.languageTypeName, "Deutsch") << "a missing language falls back to the first";
  EXPECT_EQ(fallback.allValue.size(), 1u);
  EXPECT_TRUE(ErrorsSince(mark).empty()) << "the fallback is silent";

  // Init takes the same fallback as FindLanguage, so lookups then answer in German.
  manager().Init(LanguageTypeEnum::Vietnamese);
  EXPECT_EQ(manager().CurLanguage().languageTypeName, "Deutsch");
  EXPECT_EQ(manager().GetText(LanguageEnum::claim), "Abholen");
}

TEST_F(LanguageManagerTest, AnAssetWithoutLanguagesLogsAndEveryLookupFails) {
  WriteAsset("Language/LanguageData.json", R"({"language": []})");
  StartWithFixtureAssets();

  int64_t mark = LogMark();
  LanguageType none = manager().FindLanguage(LanguageTypeEnum::English);
  EXPECT_TRUE(none.languageTypeName.empty());
  EXPECT_TRUE(none.allValue.empty());
  // Comparing the whole list also proves that the error is logged exactly once.
  EXPECT_EQ(ErrorsSince(mark), std::vector<std::string>{"没有任何语言"});

  manager().Init(LanguageTypeEnum::English);
  // Marked again because Init on an empty list may log on its own; only the line from the lookup
  // should be compared.
  mark = LogMark();
  EXPECT_EQ(manager().GetText(LanguageEnum::claim), "claim不存在");
  EXPECT_EQ(ErrorsSince(mark), std::vector<std::string>{"没有此枚举信息claim"});
}

TEST_F(LanguageManagerTest, KeysComeFromTheNumberAndALaterDuplicateWins) {
  // Number 30 appears twice, and number 29 carries a name that is not a key. The lookup for 30
  // gives the later text, number 29 is found as "claimed" despite its name, and "typo_in_name"
  // cannot be looked up at all.
  WriteLanguages({{"English", 0, "Language/Texts/English",
                   Texts{{"claim", 30, "Claim once"},
                         {"rules", 19, "Rules"},
                         {"typo_in_name", 29, "Claimed"},
                         {"claim", 30, "Claim twice"}}}});
  StartWithFixtureAssets();
  manager().Init(LanguageTypeEnum::English);

  EXPECT_EQ(manager().GetText(LanguageEnum::claim), "Claim twice");
  EXPECT_EQ(manager().GetText("claim"), "Claim twice");
  EXPECT_EQ(manager().GetText(LanguageEnum::rules), "Rules");
  EXPECT_EQ(manager().GetText(LanguageEnum::claimed), "Claimed");
  EXPECT_EQ(manager().GetText("typo_in_name"), "typo_in_name不存在");
  // Four entries stay in the record although they cover just three keys: duplicates are merged in
  // the lookup, not in the loaded data.
  EXPECT_EQ(manager().CurLanguage().allValue.size(), 4u) << "the record keeps every entry";
}

TEST_F(LanguageManagerTest, AMissingKeyGivesTheNameFollowedByNotPresent) {
  WriteLanguages({{"English", 0, "Language/Texts/English", Texts{{"claim", 30, "Claim"}}}});
  StartWithFixtureAssets();
  manager().Init(LanguageTypeEnum::English);

  struct Case {
    std::string text;
    std::string expected;
    std::string error;
  };
  int64_t mark = LogMark();
  // All three lookups run while this list is being built, before the first pass of the loop. Each
  // pass therefore sees the errors of all three, which is why it searches for its own line instead
  // of comparing the list. Parameters given for a missing key, as with "lv", do not alter the
  // result.
  for (const Case& c :
       {Case{manager().GetText(LanguageEnum::spin), "spin不存在", "没有此枚举信息spin"},
        Case{manager().GetText("no_such_key"), "no_such_key不存在", "没有此枚举信息no_such_key"},
        Case{MainController::GetTextByName("lv", {"3"}), "lv不存在", "没有此枚举信息lv"}}) {
    EXPECT_EQ(c.text, c.expected);
    EXPECT_TRUE(Contains(ErrorsSince(mark), c.error)) << c.error;
  }
}

TEST_F(LanguageManagerTest, BrokenOrMissingFilesAreLoggedAndLeaveTheLanguageEmpty) {
  // One language is intact, one is listed without a texts file, and the third gets a broken file
  // below.
  WriteLanguages({{"English", 0, "Language/Texts/English", Texts{{"claim", 30, "Claim"}}},
                  {"日本語", 1, "Language/Texts/Japanese", std::nullopt},
                  {"한국어", 2, "Language/Texts/Korean", std::nullopt}});
  // The text stops after 43 characters, so the parser meets the end of input at column 44, as the
  // expected message says.
  WriteAsset("Language/Texts/Korean.json", R"({"allValue": [{"languageEnumName": "claim",)");
  StartWithFixtureAssets();

  int64_t mark = LogMark();
  manager().Init(LanguageTypeEnum::Japanese);
  // The name comes from the language list, so it survives when the texts file cannot be loaded.
  EXPECT_EQ(manager().CurLanguage().languageTypeName, "日本語");
  EXPECT_TRUE(manager().CurLanguage().allValue.empty());
  EXPECT_TRUE(Contains(ErrorsSince(mark), "Language/Texts/Japanese: language asset not found"));
  EXPECT_EQ(manager().GetText(LanguageEnum::claim), "claim不存在");

  mark = LogMark();
  EXPECT_TRUE(manager().FindLanguage(LanguageTypeEnum::Korean).allValue.empty());
  EXPECT_TRUE(Contains(ErrorsSince(mark),
                       "Language/Texts/Korean: not valid JSON: line 1, column 44: syntax error "
                       "while parsing object key - unexpected end of input; expected string "
                       "literal"));
  EXPECT_EQ(manager().FindLanguage(LanguageTypeEnum::English).allValue.size(), 1u)
      << "the other languages still load";
}

TEST_F(LanguageManagerTest, MalformedEntriesAreSkippedAndABrokenListHasNoLanguages) {
  // The first entry has a string where a number is needed and is skipped, so asking for English
  // falls back to German. In the German texts the entry for "claim" lacks its value and is skipped
  // as well, which makes two errors in total.
  WriteAsset("Language/LanguageData.json", R"({"language": [
      {"languageTypeName": "English", "languageTypeEnum": "zero", "file": "Language/Texts/English"},
      {"languageTypeName": "Deutsch", "languageTypeEnum": 6, "file": "Language/Texts/German"}]})");
  WriteAsset("Language/Texts/German.json", R"({"allValue": [
      {"languageEnumName": "claim", "languageEnum": 30},
      {"languageEnumName": "rules", "languageEnum": 19, "value": "Regeln"}]})");
  StartWithFixtureAssets();

  int64_t mark = LogMark();
  manager().Init(LanguageTypeEnum::English);
  EXPECT_EQ(manager().CurLanguage().languageTypeName, "Deutsch");
  EXPECT_EQ(manager().GetText(LanguageEnum::rules), "Regeln");
  std::vector<std::string> errors = ErrorsSince(mark);
  EXPECT_EQ(errors.size(), 2u) << "one line per skipped entry";
  // The list is read before the texts, so its error comes first.
  EXPECT_NE(errors[0].find("Language/LanguageData: entry 0 skipped"), std::string::npos);

  SharedInstances::ResetAll();
  AttachStore();
  WriteAsset("Language/LanguageData.json", "{ not json");
  // The language list was already loaded under this path; without clearing the caches the earlier
  // content could be used instead of the broken one.
  engine_->resources().ClearCaches();
  mark = LogMark();
  manager().Init(LanguageTypeEnum::English);
  // The parser takes the "n" for the start of a literal and gives up at the "o", the fourth
  // character.
  EXPECT_TRUE(Contains(ErrorsSince(mark),
                       "Language/LanguageData: not valid JSON: line 1, column 4: syntax error "
                       "while parsing object key - invalid literal; last read: '{ no'; expected "
                       "string literal"));
  EXPECT_TRUE(Contains(ErrorsSince(mark), "没有任何语言"));
}

TEST_F(LanguageManagerTest, TheCountryCodeOfTheFirstStartIsKept) {
  WriteLanguages({{"English", 0, "Language/Texts/English", Texts{}}});
  StartWithFixtureAssets();
  // Must precede Init, which takes the device region when no country code is stored yet.
  SetDeviceRegion("BR");
  manager().Init(LanguageTypeEnum::English);
  EXPECT_EQ(manager().CountryCode(), "BR");
  EXPECT_EQ(PrefsUtil::GetString("country_code"), "BR");
  // Writes the preferences out, so that the store opened again below finds them in the file.
  PrefsUtil::Save();

  // The next start: same storage, the device has moved to another region.
  SharedInstances::ResetAll();
  AttachStore();
  SetDeviceRegion("DE");
  EXPECT_EQ(manager().CountryCode(), "") << "read from storage by Init only";
  // The stored "BR" wins over the device's "DE", so a player keeps the country of the first start.
  manager().Init(LanguageTypeEnum::English);
  EXPECT_EQ(manager().CountryCode(), "BR");
  EXPECT_EQ(PrefsUtil::GetString("country_code"), "BR");

  manager().SetCountryCode("ID");
  EXPECT_EQ(PrefsUtil::GetString("country_code"), "ID") << "writing the code stores it";
}

TEST_F(LanguageManagerTest, InitRaisesTheChangeOnceWithTheNewTextsInPlace) {
  WriteLanguages({{"English", 0, "Language/Texts/English", Texts{{"claim", 30, "Claim"}}},
                  {"Français", 7, "Language/Texts/French", Texts{{"claim", 30, "Récupérer"}}}});
  StartWithFixtureAssets();
  std::vector<std::string> seen;
  // Only the address matters: it identifies the listener for Add and Remove.
  int owner = 0;
  // Looking up the text inside the callback proves that the new texts are in place before the
  // event is raised. Each Init adds one entry, so a second raise would show up as an extra string.
  manager().OnLanguageChange.Add(&owner, [&] { seen.push_back(manager().GetText("claim")); });

  manager().Init(LanguageTypeEnum::English);
  manager().Init(LanguageTypeEnum::French);
  EXPECT_EQ(seen, (std::vector<std::string>{"Claim", "Récupérer"}));

  // The callback refers to local variables, so it must not stay registered after the test ends.
  manager().OnLanguageChange.Remove(&owner);
  manager().Init(LanguageTypeEnum::English);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(LanguageManagerTest, PayoutNameWithoutACountryRowFollowsTheLanguage) {
  std::vector<FixtureLanguage> languages;
  // Lists each language number with an empty texts file, so that Init finds the language asked for
  // and does not fall back to the first one.
  for (int n = 0; n < static_cast<int>(LanguageTypeEnum::LanguageTypeEnumCount); ++n)
    languages.push_back(
        {"L" + std::to_string(n), n, "Language/Texts/L" + std::to_string(n), Texts{}});
  WriteLanguages(languages);
  StartWithFixtureAssets();
  // A region without a country row, which leaves the language to decide the payout name.
  SetDeviceRegion("ZZ");

  // Five languages have a channel of their own and the other five tried here share the default.
  // The answer can differ from that of the matching country: Indonesian gives OVO here, while the
  // country ID gives DANA in MoneyFormatTest.
  const std::pair<LanguageTypeEnum, const char*> cases[] = {
      {LanguageTypeEnum::Japanese, "PayPay"},   {LanguageTypeEnum::Korean, "Npay"},
      {LanguageTypeEnum::Hindi, "Paytm"},       {LanguageTypeEnum::Russian, "Yandex"},
      {LanguageTypeEnum::Indonesian, "OVO"},    {LanguageTypeEnum::English, "Paypal"},
      {LanguageTypeEnum::German, "Paypal"},     {LanguageTypeEnum::ChineseTraditional, "Paypal"},
      {LanguageTypeEnum::Vietnamese, "Paypal"}, {LanguageTypeEnum::Pilipinas, "Paypal"}};
  for (const auto& [language, name] : cases) {
    manager().Init(language);
    EXPECT_EQ(manager().GetPayoutName(), name) << static_cast<int>(language);
  }
}

TEST_F(LanguageManagerTest, MainControllerFillsThePlaceholdersOnlyWhenGivenParameters) {
  // The first placeholder occurs twice, to show that each occurrence is replaced: {0} becomes
  // $1.00 in both places and {1} becomes $5.00.
  WriteLanguages({{"English", 0, "Language/Texts/English",
                   Texts{{"box_reward_tips1", static_cast<int>(LanguageEnum::box_reward_tips1),
                          "Only {0} more to cash out {1}! {0} left."}}}});
  StartWithFixtureAssets();
  MainController::LanguageMgr().Init(LanguageTypeEnum::English);

  EXPECT_EQ(MainController::GetText(LanguageEnum::box_reward_tips1, {"$1.00", "$5.00"}),
            "Only $1.00 more to cash out $5.00! $1.00 left.");
  EXPECT_EQ(MainController::GetTextByName("box_reward_tips1", {"$1.00", "$5.00"}),
            "Only $1.00 more to cash out $5.00! $1.00 left.");
  EXPECT_EQ(MainController::GetText(LanguageEnum::box_reward_tips1),
            "Only {0} more to cash out {1}! {0} left.");
}

TEST(LanguageEnumTest, NamesAndValuesRoundTripInFileOrder) {
  std::set<std::string> names;
  // The bound is inclusive, so the closing count value must have a unique name that converts back
  // too.
  for (int n = 0; n <= static_cast<int>(LanguageEnum::LanguageEnumCount); ++n) {
    auto key = static_cast<LanguageEnum>(n);
    std::string name = LanguageEnumName(key);
    EXPECT_TRUE(names.insert(name).second) << "duplicate name " << name;
    EXPECT_EQ(LanguageEnumFromName(name), key) << name;
  }
  EXPECT_EQ(LanguageEnumName(LanguageEnum::money_multiple), "money_multiple");
  EXPECT_EQ(LanguageEnumName(LanguageEnum::score_with_num), "score_with_num");
  // Texts files refer to keys by number, so inserting a key in the middle of the enumeration would
  // shift the later ones onto wrong texts. The fixed numbers here catch that.
  EXPECT_EQ(static_cast<int>(LanguageEnum::score_with_num), 55);
  EXPECT_EQ(LanguageEnumName(LanguageEnum::new_player_get_cash_des), "new_player_get_cash_des");
  EXPECT_EQ(static_cast<int>(LanguageEnum::new_player_get_cash_des), 162);
  // A value outside the enumeration is named by its digits.
  EXPECT_EQ(LanguageEnumName(static_cast<LanguageEnum>(400)), "400");
  EXPECT_EQ(LanguageEnumFromName("Claim"), std::nullopt) << "names are case-sensitive";
}

class ShippedLanguagesTest : public LanguageTestBase {};

TEST_F(ShippedLanguagesTest, AllFifteenLanguagesLoadWithEveryKeyInOrder) {
  StartWithShippedAssets();
  std::set<std::string> display_names;
  for (int n = 0; n < static_cast<int>(LanguageTypeEnum::LanguageTypeEnumCount); ++n) {
    auto language = static_cast<LanguageTypeEnum>(n);
    // A fresh mark for each language ties a logged error to the language that caused it.
    int64_t mark = LogMark();
    LanguageManager::Instance().Init(language);
    const LanguageType& current = LanguageManager::Instance().CurLanguage();
    // Also rules out the silent fallback, which would return the first language with a different
    // number.
    EXPECT_EQ(current.languageTypeEnum, language);
    EXPECT_TRUE(display_names.insert(current.languageTypeName).second) << current.languageTypeName;
    // An assertion rather than an expectation, because the loop below indexes the entries
    // directly.
    ASSERT_EQ(current.allValue.size(), 166u) << current.languageTypeName;
    for (int k = 0; k < static_cast<int>(LanguageEnum::LanguageEnumCount); ++k) {
      auto key = static_cast<LanguageEnum>(k);
      // Entry k must carry key number k, so the files keep the order of the enumeration.
      EXPECT_EQ(current.allValue[k].languageEnum, key) << current.languageTypeName;
      EXPECT_EQ(current.allValue[k].languageEnumName, LanguageEnumName(key));
      EXPECT_FALSE(LanguageManager::Instance().GetText(key).empty())
          << current.languageTypeName << " " << LanguageEnumName(key);
    }
    EXPECT_TRUE(ErrorsSince(mark).empty()) << current.languageTypeName << ": every key resolves";
  }
}

}  // namespace
