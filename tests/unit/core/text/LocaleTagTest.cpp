/*
 * Checks that a locale name is split into language, script and region, with letter case normalised
 * and unusable parts left empty.
 */
#include <gtest/gtest.h>

#include "core/text/LocaleTag.h"

namespace {

TEST(LocaleTagTest, SplitsBcp47TagsAndPosixNames) {
  struct Case {
    const char* text;
    const char* language;
    const char* script;
    const char* region;
  };
  // A bad region costs only the region: "en-USA" still gives "en". A bad language empties the
  // whole result, as "e1-US" shows. The old codes "in" and "iw" become "id" and "he", and whatever
  // follows a dot or an at sign is ignored.
  const Case cases[] = {
      {"en", "en", "", ""},
      {"pt-BR", "pt", "", "BR"},
      {"hi_IN", "hi", "", "IN"},
      {"fil-PH", "fil", "", "PH"},
      {"lo-LA", "lo", "", "LA"},
      {"zh-Hant-TW", "zh", "Hant", "TW"},
      {"zh_Hans_CN", "zh", "Hans", "CN"},
      {"zh-hant", "zh", "Hant", ""},
      {"pt_BR.UTF-8@euro", "pt", "", "BR"},
      {"de_DE@euro", "de", "", "DE"},
      {"th_TH.UTF-8", "th", "", "TH"},
      {"EN-us", "en", "", "US"},
      {"FIL", "fil", "", ""},
      {"es-419", "es", "", "419"},
      {"sr-Latn-RS-variant", "sr", "Latn", "RS"},
      {"in-ID", "id", "", "ID"},
      {"iw", "he", "", ""},
      {"en-", "en", "", ""},
      {"en-USA", "en", "", ""},
      {"-hi", "", "", ""},
      {"", "", "", ""},
      {"C", "", "", ""},
      {"e1-US", "", "", ""},
      {"english", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LocaleTag tag = LocaleTag::Parse(c.text);
    EXPECT_EQ(tag.language, c.language);
    EXPECT_EQ(tag.script, c.script);
    EXPECT_EQ(tag.region, c.region);
  }
}

}  // namespace
