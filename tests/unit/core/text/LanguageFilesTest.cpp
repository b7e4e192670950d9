/*
 * Runs LanguageFilesCheck on the shipped language asset, which must be free of problems, and then
 * on copies broken by a single edit, which must report exactly the expected lines. The shipped
 * check is repeated for each language in the enum's name table. The broken cases start from the
 * shipped files, so they depend on those files holding the text to be replaced and passing the
 * check beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "support/TempDir.h"
#include "unit/core/text/LanguageFilesCheck.h"

namespace {

namespace fs = std::filesystem;

using Problems = std::vector<std::string>;

// The shipped asset root that holds the language asset.
fs::path ShippedRoot() {
  for (const fs::path& root : engine::Resources::DefaultRoots())
    if (fs::exists(root / "Language/LanguageData.json")) return root;
  // An empty path means no root holds the asset; the tests of the shipped files assert against it
  // to fail with a clear cause.
  return {};
}

TEST(LanguageFilesTest, TheShippedLanguageListMatchesTheLanguages) {
  ASSERT_FALSE(ShippedRoot().empty());
  EXPECT_EQ(LanguageFilesCheck(ShippedRoot()).CheckLanguageList(), Problems{});
}

class ShippedLanguageFilesTest : public ::testing::TestWithParam<LanguageTypeEnum> {};

TEST_P(ShippedLanguageFilesTest, HasEveryKeyWithTheSamePlaceholdersAsEnglish) {
  ASSERT_FALSE(ShippedRoot().empty());
  EXPECT_EQ(LanguageFilesCheck(ShippedRoot()).CheckLanguage(GetParam()), Problems{});
}

// Taken from the enum's name table, so a new language listed there is tested without a change
// here.
std::vector<LanguageTypeEnum> AllLanguages() {
  std::vector<LanguageTypeEnum> languages;
  for (const auto& [language, name] : EnumNameTable<LanguageTypeEnum>::entries)
    languages.push_back(language);
  return languages;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguageFilesTest, ::testing::ValuesIn(AllLanguages()),
                         [](const ::testing::TestParamInfo<LanguageTypeEnum>& info) {
                           // Names each case after its language in the test output. GoogleTest
                           // accepts only letters, digits and underscores in such names.
                           return std::string(EnumName(info.param));
                         });

// One edit of a shipped file: `from` (which must occur) becomes `to`; the check of `language`
// then reports exactly `expected`.
struct BrokenLanguageEdit {
  const char* file;
  std::string from;
  std::string to;
  LanguageTypeEnum language;
  Problems expected;
};

// GoogleTest finds this by overload and uses it to show the edit in place of raw bytes when a case
// fails.
void PrintTo(const BrokenLanguageEdit& edit, std::ostream* out) {
  *out << edit.file << ": \"" << edit.from << "\" -> \"" << edit.to << '"';
}

class BrokenLanguageFilesTest : public ::testing::TestWithParam<BrokenLanguageEdit> {};

TEST_P(BrokenLanguageFilesTest, FailsWithThePreciseProblem) {
  const BrokenLanguageEdit& edit = GetParam();
  TempDir dir;
  // Only the Language folder is copied, at the same relative path, so the temporary directory
  // serves as a complete asset root for the check and the shipped files stay untouched.
  fs::copy(ShippedRoot() / "Language", dir.path() / "Language", fs::copy_options::recursive);
  fs::path file = dir.path() / "Language" / edit.file;
  std::stringstream text;
  // Binary mode on both reading and writing keeps line ends as they are; the edit is then the only
  // difference.
  text << std::ifstream(file, std::ios::binary).rdbuf();
  std::string content = text.str();
  size_t at = content.find(edit.from);
  // Guards against an edit that has stopped matching after a change to the shipped texts. Only the
  // first occurrence is replaced.
  ASSERT_NE(at, std::string::npos) << edit.from << " not in " << edit.file;
  content.replace(at, edit.from.size(), edit.to);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the check reads it.
  std::ofstream(file, std::ios::binary) << content;

  LanguageFilesCheck check(dir.path());
  // The enum's count member names no language and serves here as the mark for checking the
  // language list.
  Problems problems = edit.language == LanguageTypeEnum::LanguageTypeEnumCount
                          ? check.CheckLanguageList()
                          : check.CheckLanguage(edit.language);
  EXPECT_EQ(problems, edit.expected);
}

constexpr LanguageTypeEnum kTheList = LanguageTypeEnum::LanguageTypeEnumCount;

// Each edit targets one rule, and the expected list shows what else it sets off. Changing the
// number of French entry 30 gives one line, because the entry is then dropped before the later
// comparisons. The Korean blank value likewise stops before the outer-space check. Turning Thai's
// first "{0}" into "{1}" gives two lines, from the money check and from the comparison with
// English. The lone brace in Spanish is not a placeholder, so the placeholder sets still match.
INSTANTIATE_TEST_SUITE_P(
    Edits, BrokenLanguageFilesTest,
    ::testing::Values(
        BrokenLanguageEdit{"Texts/German.json",
                           "innerhalb von {0} Stunden {1} Videos an",
                           "innerhalb von {0} Stunden Videos an",
                           LanguageTypeEnum::German,
                           {"German redeem_task_text7: placeholders {0}, English has {0} {1}"}},
        BrokenLanguageEdit{"Texts/Thai.json",
                           "{0}",
                           "{1}",
                           LanguageTypeEnum::Thai,
                           {"Thai money_symbol: must hold {0} exactly once",
                            "Thai money_symbol: placeholders {1}, English has {0}"}},
        BrokenLanguageEdit{"Texts/French.json",
                           "\"languageEnum\": 30,",
                           "\"languageEnum\": 31,",
                           LanguageTypeEnum::French,
                           {"French entry 30: expected claim = 30"}},
        BrokenLanguageEdit{"Texts/Spanish.json",
                           "\"value\": \"Reclamar\"",
                           "\"value\": \"Reclamar {\"",
                           LanguageTypeEnum::Spanish,
                           {"Spanish claim: brace outside a {n} placeholder"}},
        BrokenLanguageEdit{
            "Texts/Indonesian.json",
            "\"value\": \"Klaim\"",
            "\"value\": \"Claim\"",
            LanguageTypeEnum::Indonesian,
            {"Indonesian claim: same as English", "Indonesian claim: English words Claim"}},
        BrokenLanguageEdit{"Texts/Korean.json",
                           "\"value\": \"받기\"",
                           "\"value\": \" \"",
                           LanguageTypeEnum::Korean,
                           {"Korean claim: empty value"}},
        BrokenLanguageEdit{
            "LanguageData.json",
            "\"Language/Texts/Vietnamese\"",
            "\"Language/Texts/Vietnam\"",
            kTheList,
            {"LanguageData.json entry 14: file must be \"Language/Texts/Vietnamese\""}}));

}  // namespace
