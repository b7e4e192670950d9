/*
 * Bakes folders of SVG sources into sprite atlases on disk, then checks the result as files and
 * through the loading code. A test takes an empty output folder, runs AtlasBaker on a source tree
 * and reads the outcome back by way of Resources, SpriteAtlas or plain file checks. Resources is
 * given the parent of SpriteAtlas/, so the baker's output path and the loader's root differ by
 * that one level. Tests that edit or delete sources work on a copy inside the output folder, which
 * leaves the shared fixtures as they are.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/assets/AtlasBaker.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtureSources = TEST_DATA_DIR "/assets/AtlasSources";

// Reads the bytes straight from the page's surface, so it relies on four bytes per pixel in the
// order red, green, blue, alpha. Rows are stepped by pitch, which may be more than width * 4. The
// coordinates are not checked and have to lie on the page.
std::array<uint8_t, 4> PixelAt(const Texture& texture, int x, int y) {
  const SDL_Surface* s = texture.surface();
  const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// A fresh output folder per test, holding SpriteAtlas/ as the build's baked root does.
fs::path FreshOutput(const std::string& name) {
  fs::path root = fs::path(TEST_OUTPUT_DIR) / name;
  // The baker skips atlases that are up to date, so output left by an earlier run would turn an
  // expected bake into an unchanged one.
  fs::remove_all(root);
  fs::create_directories(root);
  return root;
}

// Keeps the console quiet while a test provokes errors. TearDown also runs after a failed ASSERT,
// so logging comes back in either case.
class AtlasBakerTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsoleEnabled(false); }
  void TearDown() override { Log::SetConsoleEnabled(true); }
};

TEST_F(AtlasBakerTest, BakedSpritesKeepSvgSizeBorderAndPivot) {
  fs::path root = FreshOutput("atlas-bake");
  AtlasBaker::Result result = AtlasBaker().Bake(kFixtureSources, root / "SpriteAtlas");
  // The streamed text is evaluated only when the assertion fails, so errors.front() is not touched
  // on the empty list of a good bake.
  ASSERT_TRUE(result.ok()) << result.errors.front();
  // The count is of atlases, not sprites: box and dot both come from the one Fixture folder.
  EXPECT_EQ(result.baked, 1);

  Resources resources({root}, ComponentRegistry{});
  const Sprite* box = resources.LoadSprite("Fixture/box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->FullName(), "Fixture/box");
  EXPECT_EQ(box->size(), Vec2(40, 30));
  // All four sides differ, so a mix-up of sides or of their order shows.
  EXPECT_EQ(box->border.left, 4);
  EXPECT_EQ(box->border.bottom, 5);
  EXPECT_EQ(box->border.right, 6);
  EXPECT_EQ(box->border.top, 7);
  EXPECT_EQ(box->pivot, Vec2(0.25f, 0.75f));
  ASSERT_NE(box->texture, nullptr);

  const Sprite* dot = resources.LoadSprite("Fixture", "dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->size(), Vec2(16, 16));
  EXPECT_TRUE(dot->border.IsZero());
  EXPECT_EQ(dot->pivot, Vec2(0.5f, 0.5f));
  EXPECT_EQ(dot->texture, box->texture);  // one page
  EXPECT_EQ(resources.LoadSprite("Fixture/none"), nullptr);
}

TEST_F(AtlasBakerTest, PagesHoldTheRasterWithExtrudedEdges) {
  fs::path root = FreshOutput("atlas-pixels");
  ASSERT_TRUE(AtlasBaker().Bake(kFixtureSources, root / "SpriteAtlas").ok());
  Resources resources({root}, ComponentRegistry{});
  const Sprite* box = resources.LoadSprite("Fixture/box");
  const Sprite* dot = resources.LoadSprite("Fixture/dot");
  ASSERT_TRUE(box && dot);
  const Texture& page = *box->texture;
  // The rectangle is in page pixels with y growing downwards, like the rows of the surface.
  int x = static_cast<int>(box->pixel_rect.x), y = static_cast<int>(box->pixel_rect.y);
  using Rgba = std::array<uint8_t, 4>;
  // Offsets are within the 40 x 30 box: (20, 15) is its centre, x - 1 the column just left of it,
  // and y + 30 the first row under its last row, 29.
  EXPECT_EQ(PixelAt(page, x + 20, y + 15), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(page, x - 1, y + 15), (Rgba{255, 0, 0, 255}));   // left extrusion
  EXPECT_EQ(PixelAt(page, x + 39, y + 30), (Rgba{255, 0, 0, 255}));  // bottom extrusion
  // Two pixels above the box lies beyond its one pixel of extrusion. Only alpha is compared, as
  // the colour of a clear pixel does not show.
  EXPECT_EQ(PixelAt(page, x + 20, y - 2)[3], 0);                     // padding stays clear
  // dot is 16 x 16, so + 8 is its centre. Full blue beside half alpha shows that colour is stored
  // unmultiplied; premultiplied blue would be near 128 too.
  Rgba centre = PixelAt(page, static_cast<int>(dot->pixel_rect.x) + 8,
                        static_cast<int>(dot->pixel_rect.y) + 8);
  EXPECT_EQ(centre[2], 255);
  EXPECT_NEAR(centre[3], 128, 2);
}

TEST_F(AtlasBakerTest, RebakesOnlyWhatChanged) {
  fs::path root = FreshOutput("atlas-incremental");
  // The sources are copied because this test rewrites and then deletes them.
  fs::copy(kFixtureSources, root / "src", fs::copy_options::recursive);
  fs::path out = root / "baked/SpriteAtlas";
  ASSERT_EQ(AtlasBaker().Bake(root / "src", out).baked, 1);
  fs::path page = out / "Fixture/page0.qoi", index = out / "Fixture/atlas.json";
  // The write times serve as evidence later: a file that was written again would carry a newer
  // time even if its bytes were the same.
  auto page_time = fs::last_write_time(page), index_time = fs::last_write_time(index);

  AtlasBaker::Result again = AtlasBaker().Bake(root / "src", out);
  EXPECT_EQ(again.unchanged, 1);
  EXPECT_EQ(again.baked, 0);
  EXPECT_EQ(fs::last_write_time(index), index_time);

  // New settings change the index but not a single pixel of the page.
  std::ofstream(root / "src/Fixture/sprites.json") << R"({"dot": {"border": 3}})";
  // The temporary stream above closes its file at the end of its statement, so the bake sees the
  // complete settings. The atlas counts as baked although only its index is written.
  ASSERT_EQ(AtlasBaker().Bake(root / "src", out).baked, 1);
  EXPECT_EQ(fs::last_write_time(page), page_time);
  Resources resources({root / "baked"}, ComponentRegistry{});
  EXPECT_EQ(resources.LoadSprite("Fixture/dot")->border.left, 3);
  // The new sprites.json replaced the whole copied one and does not mention box, which is
  // therefore back to no border.
  EXPECT_TRUE(resources.LoadSprite("Fixture/box")->border.IsZero());

  // An atlas whose sources are gone is removed from the output.
  fs::remove_all(root / "src/Fixture");
  // The source root itself still exists, so a bake that finds no atlas in it succeeds and only
  // cleans up.
  EXPECT_TRUE(AtlasBaker().Bake(root / "src", out).ok());
  EXPECT_FALSE(fs::exists(index));
  EXPECT_FALSE(fs::exists(page));
}

// Plants a made-up earlier result whose source_hash cannot match, which forces a bake. The page
// with the old extension would not be overwritten by page0.qoi, so it has to be deleted
// explicitly.
TEST_F(AtlasBakerTest, PagesOfAnEarlierFormatAreReplaced) {
  fs::path root = FreshOutput("atlas-format");
  fs::path out = root / "SpriteAtlas";
  fs::create_directories(out / "Fixture");
  std::ofstream(out / "Fixture/page0.png") << "a page of an earlier bake";
  std::ofstream(out / "Fixture/atlas.json")
      << R"({"source_hash": "0", "pages": [{"file": "page0.png"}], "sprites": []})";
  ASSERT_EQ(AtlasBaker().Bake(kFixtureSources, out).baked, 1);
  EXPECT_FALSE(fs::exists(out / "Fixture/page0.png"));
  EXPECT_TRUE(fs::exists(out / "Fixture/page0.qoi"));
}

TEST_F(AtlasBakerTest, UnreadableSvgFailsWithItsFileName) {
  fs::path root = FreshOutput("atlas-broken");
  AtlasBaker::Result result =
      AtlasBaker().Bake(TEST_DATA_DIR "/assets/AtlasSourcesBroken", root / "SpriteAtlas");
  EXPECT_FALSE(result.ok());
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_NE(result.errors[0].find("Broken/bad.svg: cannot rasterise SVG"), std::string::npos)
      << result.errors[0];
  // A failed atlas must not leave an index, or a loader would take it for a finished one.
  EXPECT_FALSE(fs::exists(root / "SpriteAtlas/Broken/atlas.json"));
}

TEST_F(AtlasBakerTest, BadSettingsAreReported) {
  struct Case {
    const char* settings;
    const char* message;
  };
  for (const Case& c : {Case{R"({"ghost": {"border": 2}})", "\"ghost\": no such sprite"},
                        Case{R"({"dot": {"border": [1, 2]}})", "border must be"},
                        Case{R"({"dot": {"border": 9}})", "border of \"dot\" is larger"},
                        Case{R"({"dot": {"pivto": [0, 0]}})", "unknown key \"pivto\""},
                        Case{"{\n  \"dot\": \n}", "sprites.json: line 3, column 1"},
                        Case{R"({"dot": {"border": 1e300}})", "border must be"},
                        Case{R"({"dot": {"border": [1, 2, 3, -1e300]}})", "border must be"},
                        Case{R"({"dot": {"pivot": [0, 1e300]}})", "pivot must be"},
                        Case{R"({"dot": {"border": 1e400}})", "line 1, column"}}) {
    fs::path root = FreshOutput("atlas-settings");
    fs::create_directories(root / "src/Fixture");
    // Only dot.svg is copied, so the name ghost matches no sprite.
    fs::copy(kFixtureSources / "Fixture/dot.svg", root / "src/Fixture/dot.svg");
    std::ofstream(root / "src/Fixture/sprites.json") << c.settings;
    AtlasBaker::Result result = AtlasBaker().Bake(root / "src", root / "out");
    ASSERT_EQ(result.errors.size(), 1u) << c.settings;
    EXPECT_NE(result.errors[0].find(c.message), std::string::npos) << result.errors[0];
  }
}

// Bakes the project's own demo assets, found relative to the test data. Renaming one of these
// sprites or changing the panel's border has to be matched here.
TEST_F(AtlasBakerTest, DemoAtlasBakes) {
  fs::path root = FreshOutput("atlas-demo");
  AtlasBaker::Result result =
      AtlasBaker().Bake(TEST_DATA_DIR "/../../assets/SpriteAtlas", root / "SpriteAtlas");
  ASSERT_TRUE(result.ok()) << result.errors.front();
  Resources resources({root}, ComponentRegistry{});
  for (const char* name : {"panel", "button_round", "star", "coin", "tile"})
    EXPECT_NE(resources.LoadSprite("Demo", name), nullptr) << name;
  EXPECT_EQ(resources.LoadSprite("Demo/panel")->border.left, 28);
}

TEST_F(AtlasBakerTest, MalformedIndexLoadsNothing) {
  fs::path root = FreshOutput("atlas-malformed");
  fs::create_directories(root / "Bad");
  // The fields that the cases share. Each case puts page and x in front of them and closes the
  // brackets after them.
  const std::string sprite = R"("name": "x", "y": 0, "w": 4, "h": 4, "border": [0, 0, 0, 0],
                                 "pivot": [0.5, 0.5])";
  // In order: a sprite without its fields, x too large for a double, x too large for a coordinate,
  // a page below zero, a page far past the list, and 100000 unclosed brackets, which must not
  // exhaust the stack.
  for (std::string index :
       {std::string(R"({"pages": [], "sprites": [{"name": "x"}]})"),
        R"({"pages": [{"file": "page0.png"}], "sprites": [{"page": 0, "x": 1e400, )" + sprite +
            "}]}",
        R"({"pages": [{"file": "page0.png"}], "sprites": [{"page": 0, "x": 1e300, )" + sprite +
            "}]}",
        R"({"pages": [{"file": "page0.png"}], "sprites": [{"page": -1, "x": 0, )" + sprite + "}]}",
        R"({"pages": [{"file": "page0.png"}], "sprites": [{"page": 1e30, "x": 0, )" + sprite +
            "}]}",
        std::string(100000, '[')}) {
    std::ofstream(root / "Bad/atlas.json") << index;
    // The message is cut to 120 characters because of the bracket case.
    EXPECT_EQ(SpriteAtlas::Load("Bad", root / "Bad"), nullptr) << index.substr(0, 120);
  }
  // The control case: the same shared fields with a valid page and x do load, so the refusals
  // above come from the altered values. No page0.png exists here, so Load does not need the page
  // image.
  std::ofstream(root / "Bad/atlas.json")
      << R"({"pages": [{"file": "page0.png"}], "sprites": [{"page": 0, "x": 0, )" + sprite + "}]}";
  EXPECT_NE(SpriteAtlas::Load("Bad", root / "Bad"), nullptr) << "the same index, well formed";
  EXPECT_EQ(SpriteAtlas::Load("None", root / "None"), nullptr);
}

}  // namespace
}  // namespace engine
