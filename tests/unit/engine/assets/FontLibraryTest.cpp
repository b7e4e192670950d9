/*
 * Runs the font library on text in many scripts and checks which font face each stretch gets, how
 * wide it is and that it draws ink. Itemize cuts a text into runs, each a byte range with a script
 * and a face, and these go on to MeasureWidth or Render. Tests on the fixture share its fonts_,
 * while the configuration tests build their own library from a small asset root and count the
 * problems logged. The expected file names and face indexes depend on the Noto fonts that the
 * configuration points to.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../FontFixture.h"
#include "../LogCapture.h"
#include "engine/assets/FontLibrary.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kSize = 40;

// The game's font configuration, as the engine loads it.
class FontLibraryTest : public test::FontFixture {
 protected:
  // begin and end are byte offsets into the UTF-8 text, with end one past the last byte, so this
  // cuts between whole characters.
  static std::string Part(std::string_view text, const FontRun& run) {
    return std::string(text.substr(run.begin, run.end - run.begin));
  }

  // Measures each run in its own face and script and adds up the widths. Runs without a face add
  // nothing, so 0 means that nothing could be drawn.
  static int Width(std::string_view text, const std::string& language = {}) {
    int width = 0;
    for (const FontRun& run : fonts_->Itemize(text, FontStyle::kRegular, language))
      if (run.face) width += fonts_->MeasureWidth(*run.face, run.script, kSize, Part(text, run));
    return width;
  }
};

// Opens a face directly, to check what the library picked.
class DirectFont {
 public:
  DirectFont(const FontFace& face) {
    // SDL_ttf counts its initialisations, so this pair of TTF_Init and TTF_Quit does not shut it
    // down for the library under test.
    TTF_Init();
    font_ = TTF_OpenFontIndex(face.file.c_str(), kSize, face.index);
  }
  ~DirectFont() {
    // The font has to be closed before TTF_Quit. A face that did not open leaves font_ null, which
    // family() and Has() answer with an empty name and false.
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
  }
  // A copy would close the same font a second time.
  DirectFont(const DirectFont&) = delete;
  DirectFont& operator=(const DirectFont&) = delete;

  std::string family() const { return font_ ? TTF_FontFaceFamilyName(font_) : ""; }
  bool Has(char32_t c) const { return font_ && TTF_GlyphIsProvided32(font_, c); }

 private:
  TTF_Font* font_ = nullptr;
};

// One row of the script tests. An empty language means no hint, and face is the index inside the
// font file, which matters for .ttc collections.
struct ScriptCase {
  const char* label;
  const char* text;
  const char* language;
  Script script;
  const char* file;
  int face;
  const char* family;
};

// The last three rows share one collection and differ only in the face index. The Chinese row
// gives no language, so it also fixes the default Han face.
const ScriptCase kScriptCases[] = {
    {"English", "The quick brown fox", "", Script::kLatin, "NotoSans-Regular.ttf", 0, "Noto Sans"},
    {"Russian", "Съешь же ещё этих булок", "", Script::kCyrillic, "NotoSans-Regular.ttf", 0,
     "Noto Sans"},
    {"Vietnamese", "Tiếng Việt: Ặ Ỗ ệ ữ ẫ", "", Script::kLatin, "NotoSans-Regular.ttf", 0,
     "Noto Sans"},
    {"Hindi", "क्षत्रिय हिन्दी पत्रिका", "", Script::kDevanagari, "NotoSansDevanagari-Regular.ttf", 0,
     "Noto Sans Devanagari"},
    {"Thai", "ภาษาไทยที่สุด", "", Script::kThai, "NotoSansThai-Regular.ttf", 0, "Noto Sans Thai"},
    {"Lao", "ພາສາລາວສະບາຍດີ", "", Script::kLao, "NotoSansLao-Regular.ttf", 0, "Noto Sans Lao"},
    {"Japanese", "ひらがなとカタカナと漢字", "ja", Script::kKana, "NotoSansCJK-Regular.ttc", 0,
     "Noto Sans CJK JP"},
    {"Korean", "한국어 문장입니다", "ko", Script::kHangul, "NotoSansCJK-Regular.ttc", 1,
     "Noto Sans CJK KR"},
    {"TraditionalChinese", "繁體中文的句子", "", Script::kHan, "NotoSansCJK-Regular.ttc", 3,
     "Noto Sans CJK TC"},
};

class FontLibraryScriptTest : public FontLibraryTest,
                              public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(FontLibraryScriptTest, EachRunUsesTheScriptsFaceWhichHasEveryGlyph) {
  const ScriptCase& c = GetParam();
  std::vector<FontRun> runs = fonts_->Itemize(c.text, FontStyle::kRegular, c.language);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.front().begin, 0u);
  // Together with the start at 0 this shows that the runs reach both ends of the text, counted in
  // bytes.
  EXPECT_EQ(runs.back().end, std::string_view(c.text).size());
  bool saw_script = false;
  for (const FontRun& run : runs) {
    ASSERT_NE(run.face, nullptr) << Part(c.text, run);
    EXPECT_EQ(run.face->file.filename(), c.file) << Part(c.text, run);
    EXPECT_EQ(run.face->index, c.face) << Part(c.text, run);
    // One matching run is enough: the Japanese row also holds kanji, which form Han runs in the
    // same face.
    saw_script |= run.script == c.script;
    DirectFont font(*run.face);
    EXPECT_EQ(font.family(), c.family);
    // Asks the font itself for each character, since a face without the glyph would draw a
    // placeholder box.
    for (const DecodedChar& ch : DecodeUtf8(Part(c.text, run)))
      EXPECT_TRUE(font.Has(ch.code)) << "U+" << std::hex << static_cast<uint32_t>(ch.code);
  }
  EXPECT_TRUE(saw_script);
  EXPECT_GT(Width(c.text, c.language), 0);
}

TEST_P(FontLibraryScriptTest, RendersInkWithinTheMeasuredWidth) {
  const ScriptCase& c = GetParam();
  std::vector<FontRun> runs = fonts_->Itemize(c.text, FontStyle::kRegular, c.language);
  // The first run is enough here: a run has a single face, so it can be drawn in one call.
  const FontRun& run = runs.front();
  std::string part = Part(c.text, run);
  SDL_Surface* surface = fonts_->Render(*run.face, run.script, kSize, 0, part);
  ASSERT_NE(surface, nullptr);
  int inked = 0;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    // The top byte of a pixel is its alpha, so this counts pixels that are more than half opaque
    // and ignores faint edges.
    for (int x = 0; x < surface->w; ++x) inked += (row[x] >> 24) > 128;
  }
  EXPECT_GT(inked, 50);
  EXPECT_NEAR(surface->w, fonts_->MeasureWidth(*run.face, run.script, kSize, part), 2);
  // The surface that Render returns belongs to the caller.
  SDL_FreeSurface(surface);
}

// The label becomes part of the test name, where gtest does not accept spaces, hence
// TraditionalChinese in one word.
INSTANTIATE_TEST_SUITE_P(Scripts, FontLibraryScriptTest, ::testing::ValuesIn(kScriptCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FontLibraryTest, ShapingJoinsConjunctsAndStacksMarks) {
  // A conjunct is one narrower glyph, not its letters side by side.
  EXPECT_LT(Width("क्ष"), Width("क") + Width("ष"));
  // Thai marks sit on their consonant: no extra advance, no dotted circle.
  EXPECT_LE(Width("ที่"), Width("ท") + 1);
  // Vietnamese tone marks stack on the vowel, precomposed or not.
  EXPECT_LE(Width("e\u0302\u0301"), Width("e") + 1);
  // The single precomposed letter and the vowel with two combining marks must come out equally
  // wide, give or take a pixel of rounding.
  EXPECT_NEAR(Width("ế"), Width("e\u0302\u0301"), 1);
}

TEST_F(FontLibraryTest, LanguageHintPicksTheHanFace) {
  struct Case {
    const char* language;
    int face;
  };
  // For Chinese the region or script part decides: zh-Hans and zh_CN give 2, zh-TW and zh-Hant 3,
  // zh-HK 4. Both - and _ are accepted as separators. A language without a Han face of its own,
  // such as fr, gets the same face as no hint.
  const Case cases[] = {{"", 3},        {"ja", 0},      {"ja-JP", 0}, {"ko", 1},    {"zh-TW", 3},
                        {"zh-Hant", 3}, {"zh-Hans", 2}, {"zh_CN", 2}, {"zh-HK", 4}, {"fr", 3}};
  for (const Case& c : cases) {
    const FontFace* face = fonts_->FaceFor(Script::kHan, FontStyle::kRegular, c.language);
    ASSERT_NE(face, nullptr) << c.language;
    EXPECT_EQ(face->file.filename(), "NotoSansCJK-Regular.ttc") << c.language;
    EXPECT_EQ(face->index, c.face) << c.language;
  }
}

TEST_F(FontLibraryTest, BoldUsesTheBoldFiles) {
  const FontFace* latin = fonts_->FaceFor(Script::kLatin, FontStyle::kBold);
  const FontFace* han = fonts_->FaceFor(Script::kHan, FontStyle::kBold, "ko");
  ASSERT_NE(latin, nullptr);
  ASSERT_NE(han, nullptr);
  EXPECT_EQ(latin->file.filename(), "NotoSans-Bold.ttf");
  EXPECT_EQ(han->file.filename(), "NotoSansCJK-Bold.ttc");
  // The bold collection keeps the face order of the regular one, so Korean is 1 here too.
  EXPECT_EQ(han->index, 1);
  EXPECT_GT(Width("Bold"), 0);
}

struct MixedCase {
  const char* text;
  const char* language;
  std::vector<std::pair<std::string, std::string>> runs;  // text, font file
};

TEST_F(FontLibraryTest, MixedTextSplitsIntoRunsWhoseFacesHaveTheirCharacters) {
  // Spaces, digits and signs stay with the surrounding run while its face has them. The Thai face
  // keeps the spaces but hands 100 to Noto Sans, whereas the Devanagari face keeps 1.00 and gives
  // up only the $. The brackets around ok go to the CJK face under the ja hint. Digits alone use
  // the Latin face, and a combining mark at the very start joins the letter after it.
  const MixedCase cases[] = {
      {"ราคา 100 บาท",
       "",
       {{"ราคา ", "NotoSansThai-Regular.ttf"},
        {"100", "NotoSans-Regular.ttf"},
        {" บาท", "NotoSansThai-Regular.ttf"}}},
      {"कीमत $1.00 है",
       "",
       {{"कीमत ", "NotoSansDevanagari-Regular.ttf"},
        {"$", "NotoSans-Regular.ttf"},
        {"1.00 है", "NotoSansDevanagari-Regular.ttf"}}},
      {"Hello, 世界。",
       "",
       {{"Hello, ", "NotoSans-Regular.ttf"}, {"世界。", "NotoSansCJK-Regular.ttc"}}},
      {"「ok」",
       "ja",
       {{"「", "NotoSansCJK-Regular.ttc"},
        {"ok", "NotoSans-Regular.ttf"},
        {"」", "NotoSansCJK-Regular.ttc"}}},
      {"123", "", {{"123", "NotoSans-Regular.ttf"}}},
      {"\u0301e", "", {{"\u0301e", "NotoSans-Regular.ttf"}}},
  };
  for (const MixedCase& c : cases) {
    std::vector<FontRun> runs = fonts_->Itemize(c.text, FontStyle::kRegular, c.language);
    // Text and file name are compared as pairs, so a failure prints the whole split. A run without
    // a face would show as an empty name.
    std::vector<std::pair<std::string, std::string>> actual;
    for (const FontRun& run : runs)
      actual.emplace_back(Part(c.text, run), run.face ? run.face->file.filename().string() : "");
    EXPECT_EQ(actual, c.runs) << c.text;
  }
}

TEST_F(FontLibraryTest, JapaneseKanaAndKanjiShareTheHintedFace) {
  std::string text = "漢字とかな";
  std::vector<FontRun> runs = fonts_->Itemize(text, FontStyle::kRegular, "ja");
  // Kanji and kana share a face but are still two runs, because a run carries just one script.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(Part(text, runs[0]), "漢字");
  EXPECT_EQ(runs[0].script, Script::kHan);
  EXPECT_EQ(runs[1].script, Script::kKana);
  for (const FontRun& run : runs) EXPECT_EQ(run.face->index, 0);
}

TEST_F(FontLibraryTest, MalformedUtf8DecodesAsReplacementCharacters) {
  // C3 lacks its second byte, so it is replaced and the ( after it survives. E2 82 AC is a
  // complete euro sign. The cut-off F0 9F at the end gives one replacement for each byte.
  std::vector<DecodedChar> chars = DecodeUtf8("a\xC3(\xE2\x82\xAC\xF0\x9F");
  std::vector<char32_t> codes;
  for (const DecodedChar& c : chars) codes.push_back(c.code);
  EXPECT_EQ(codes, (std::vector<char32_t>{U'a', 0xFFFD, U'(', 0x20AC, 0xFFFD, 0xFFFD}));
  // The replaced byte still counts as one in the offsets: a at 0, C3 at 1, ( at 2, the euro sign
  // at 3.
  EXPECT_EQ(chars[3].offset, 3u);
  EXPECT_FALSE(fonts_->Itemize("\xFF\xFE", FontStyle::kRegular).empty());
}

TEST(FontLibraryConfigTest, MissingConfigurationDrawsNothingAndDoesNotCrash) {
  test::LogCapture problems;
  Resources resources({fs::path(TEST_DATA_DIR) / "text" / "nowhere"});
  FontLibrary fonts(resources);
  // The problem is logged once, while the library is being built and before any text is passed in.
  EXPECT_EQ(problems.Count("no font configuration"), 1);
  std::vector<FontRun> runs = fonts.Itemize("Hello ภาษา", FontStyle::kRegular);
  ASSERT_FALSE(runs.empty());
  // Text still splits into runs without fonts, so users of Itemize have to expect a null face.
  for (const FontRun& run : runs) EXPECT_EQ(run.face, nullptr);
  EXPECT_EQ(fonts.FaceFor(Script::kHan, FontStyle::kBold, "ja"), nullptr);
}

TEST(FontLibraryConfigTest, MissingFontFilesAreReportedOnceByName) {
  test::LogCapture problems;
  Resources resources({fs::path(TEST_DATA_DIR) / "text" / "missing-files"});
  FontLibrary fonts(resources);
  // Repeats the lookup so that a problem logged on each use would be counted three times below.
  for (int i = 0; i < 3; ++i) {
    std::vector<FontRun> runs = fonts.Itemize("Hello ภาษา 漢字", FontStyle::kRegular);
    for (const FontRun& run : runs) EXPECT_EQ(run.face, nullptr);
  }
  EXPECT_EQ(problems.Count("no font file found for Sans Regular"), 1);
  EXPECT_EQ(problems.Count("/nonexistent/fonts/NotoSans-Regular.ttf"), 1);
  EXPECT_EQ(problems.Count("no font file found for Thai Regular"), 1);
  EXPECT_EQ(problems.Count("no face named \"NoSuchFace\""), 1);
}

TEST(FontLibraryConfigTest, CandidatesWithAnotherFamilyAreSkipped) {
  test::LogCapture problems;
  Resources resources({fs::path(TEST_DATA_DIR) / "text" / "family-check"});
  FontLibrary fonts(resources);
  const FontFace* face = fonts.FaceFor(Script::kHan, FontStyle::kRegular);
  ASSERT_NE(face, nullptr);
  // The first candidate opens but is the JP face where TC is asked for. The library has to read
  // the family name, log the mismatch and go on to the next one.
  EXPECT_EQ(face->index, 3);
  EXPECT_EQ(problems.Count("is \"Noto Sans CJK JP\", not \"Noto Sans CJK TC\""), 1);
}

TEST(FontLibraryConfigTest, RelativeFontPathsAreFoundInTheAssetRoots) {
  // A real font is needed to copy, so the default configuration is first asked for the Latin face
  // it finds on this machine.
  Resources system_resources(Resources::DefaultRoots());
  FontLibrary system_fonts(system_resources);
  const FontFace* system_face = system_fonts.FaceFor(Script::kLatin, FontStyle::kRegular);
  ASSERT_NE(system_face, nullptr);

  fs::path root = fs::path(TEST_OUTPUT_DIR) / "text" / "relative-fonts";
  fs::create_directories(root / "Fonts");
  fs::copy_file(system_face->file, root / "Fonts" / "Bundled.ttf",
                fs::copy_options::overwrite_existing);
  test::LogCapture problems;
  // The first candidate does not exist, so the library must move on to the second, whose relative
  // path only leads to a file when joined to the asset root.
  std::ofstream(root / "Fonts" / "fonts.json") << R"({
    "faces": {"Sans": {"Regular": [{"file": "/nonexistent/Sans.ttf"}, {"file": "Fonts/Bundled.ttf"}]}},
    "scripts": {"Latin": "Sans"}
  })";
  Resources resources({root});
  FontLibrary fonts(resources);
  const FontFace* face = fonts.FaceFor(Script::kLatin, FontStyle::kRegular);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->file, root / "Fonts" / "Bundled.ttf");
  // No bold face is configured: bold text falls back to the regular face.
  EXPECT_EQ(fonts.FaceFor(Script::kLatin, FontStyle::kBold), face);
}

}  // namespace
}  // namespace engine
