#include <gtest/gtest.h>

#include "core/controller/MainController.h"

namespace {

TEST(DetectLanguageTest, DeviceLanguageTable) {
  struct Case {
    const char* system_language;
    const char* region;
    const char* locale;
    LanguageTypeEnum expected;
  };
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
  };
  for (const Case& c : cases)
    EXPECT_EQ(MainController::LanguageForDevice(c.system_language, c.region, c.locale), c.expected)
        << c.system_language << " " << c.region << " " << c.locale;
}

}  // namespace
