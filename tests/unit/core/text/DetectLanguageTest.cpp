/*
 * Checks how a device's language, region and locale strings select one of the game's languages.
 * The first test calls the pure lookup in MainController with a table of inputs; the second starts
 * a whole game per case through GameHarness and reads the result from LanguageManager. Together
 * they cover the mapping itself and the path by which the language option reaches it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/text/LanguageManager.h"
#include "support/GameHarness.h"

namespace {

TEST(DetectLanguageTest, DeviceLanguageTable) {
  struct Case {
    const char* system_language;
    const char* region;
    const char* locale;
    LanguageTypeEnum expected;
  };
  // The rows fix which input wins. Locale "hi" beats system language "en", and "FIL" shows that
  // case is ignored, but "-hi" has no leading language and falls back to "en". Unsupported
  // languages such as "it" give English. Chinese is Traditional for TW, HK or the Hant script and
  // English otherwise; an explicit script outranks the region, so "zh-Hans-HK" gives English.
  // Underscores and an encoding suffix as in "hi_IN.UTF-8" are accepted, and "in" is the older
  // code for Indonesian.
  const Case cases[] = {
      {"pt", "BR", "pt-BR", LanguageTypeEnum::Portuguese},
      {"hi", "IN", "hi-IN", LanguageTypeEnum::Hindi},
      {"en", "IN", "hi", LanguageTypeEnum::Hindi},
      {"fil", "PH", "fil", LanguageTypeEnum::Pilipinas},
      {"lo", "LA", "lo", LanguageTypeEnum::Laothian},
      {"it", "IT", "it", LanguageTypeEnum::English},
      {"zh", "CN", "zh-CN", LanguageTypeEnum::English},
      {"zh", "TW", "zh-TW", LanguageTypeEnum::ChineseTraditional},
      {"zh", "HK", "zh", LanguageTypeEnum::ChineseTraditional},
      {"ja", "JP", "ja", LanguageTypeEnum::Japanese},
      {"ko", "KR", "ko", LanguageTypeEnum::Korean},
      {"ru", "RU", "ru", LanguageTypeEnum::Russian},
      {"de", "DE", "de", LanguageTypeEnum::German},
      {"fr", "FR", "fr", LanguageTypeEnum::French},
      {"es", "MX", "es", LanguageTypeEnum::Spanish},
      {"id", "ID", "id", LanguageTypeEnum::Indonesian},
      {"th", "TH", "th", LanguageTypeEnum::Thai},
      {"vi", "VN", "vi", LanguageTypeEnum::Vietnamese},
      {"en", "US", "-hi", LanguageTypeEnum::English},
      // Whole locales, as a device or the command line may name them.
      {"fil", "PH", "fil-PH", LanguageTypeEnum::Pilipinas},
      {"lo", "LA", "lo-LA", LanguageTypeEnum::Laothian},
      {"hi", "IN", "hi_IN", LanguageTypeEnum::Hindi},
      {"en", "US", "FIL", LanguageTypeEnum::Pilipinas},
      {"hi", "IN", "hi_IN.UTF-8", LanguageTypeEnum::Hindi},
      {"zh-Hant", "TW", "zh-Hant-TW", LanguageTypeEnum::ChineseTraditional},
      {"zh", "Hant-TW", "zh-Hant-TW", LanguageTypeEnum::ChineseTraditional},
      {"zh-Hant", "", "zh-Hant", LanguageTypeEnum::ChineseTraditional},
      {"zh-Hans", "HK", "zh-Hans-HK", LanguageTypeEnum::English},
      {"pt", "BR", "pt_BR.UTF-8", LanguageTypeEnum::Portuguese},
      {"in", "ID", "in-ID", LanguageTypeEnum::Indonesian},
      {"ES", "MX", "es-MX", LanguageTypeEnum::Spanish},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MainController::LanguageForDevice(c.system_language, c.region, c.locale), c.expected)
        << c.system_language << " " << c.region << " " << c.locale;
}

// The --language option names the device's locale whole; the game starts in the language and
// remembers the region that locale names.
TEST(DetectLanguageTest, TheLanguageOptionIsReadAsAWholeLocale) {
  struct Case {
    const char* option;
    LanguageTypeEnum expected;
    const char* country;
  };
  // The region is the last subtag, not the second: "zh-Hant-TW" yields TW, and "pt_BR.UTF-8"
  // yields BR without the encoding.
  const Case cases[] = {
      {"fil-PH", LanguageTypeEnum::Pilipinas, "PH"},
      {"lo-LA", LanguageTypeEnum::Laothian, "LA"},
      {"hi_IN", LanguageTypeEnum::Hindi, "IN"},
      {"zh-Hant-TW", LanguageTypeEnum::ChineseTraditional, "TW"},
      {"pt_BR.UTF-8", LanguageTypeEnum::Portuguese, "BR"},
      {"zh-Hans-CN", LanguageTypeEnum::English, "CN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    GameOptions options = GameHarness::Defaults();
    options.language = c.option;
    // A preset country is cleared so that the region can only come from the language option.
    options.country.clear();
    // Built anew in each round and destroyed at its end, so no language or country carries over to
    // the next case.
    GameHarness game(options);
    EXPECT_EQ(LanguageManager::Instance().CurLanguage().languageTypeEnum, c.expected);
    EXPECT_EQ(LanguageManager::Instance().CountryCode(), c.country);
  }
}

}  // namespace
