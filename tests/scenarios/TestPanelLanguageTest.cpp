// The test panel's language: in test mode it replaces the device's at the next start, as long as
// the stored choice is one of the game's languages.
#include <gtest/gtest.h>

#include "core/controller/GameConst.h"
#include "core/save/PrefsUtil.h"
#include "core/text/LanguageManager.h"
#include "engine/base/Log.h"
#include "monetisation/GameSet.h"
#include "support/GameHarness.h"

namespace {

struct Case {
  bool testMode;
  int storedLanguage;
  LanguageTypeEnum expected;
};

TEST(TestPanelLanguageTest, TestModeChoosesTheStoredLanguageWhenItIsOne) {
  const Case cases[] = {
      {true, static_cast<int>(LanguageTypeEnum::German), LanguageTypeEnum::German},
      {false, static_cast<int>(LanguageTypeEnum::German), LanguageTypeEnum::Japanese},
      {true, 99, LanguageTypeEnum::Japanese},
      {true, -1, LanguageTypeEnum::Japanese},
  };
  for (const Case& c : cases) {
    GameOptions options = GameHarness::Defaults();
    options.language = "ja";
    GameHarness game(options);
    PrefsUtil::SetBool(GameConst::IsTestModeKey, c.testMode);
    PrefsUtil::SetInt(GameConst::CurLanguageKey, c.storedLanguage);
    PrefsUtil::Save();
    game.Restart();
    EXPECT_EQ(LanguageManager::Instance().CurLanguage().languageTypeEnum, c.expected)
        << c.testMode << " " << c.storedLanguage;
    EXPECT_EQ(*GameSet::CurLanguageEnum, c.expected) << "the panel shows the run's language";
  }
}

}  // namespace
