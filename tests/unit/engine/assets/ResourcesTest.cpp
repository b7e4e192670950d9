/*
 * Checks how Resources turns a resource path without extension into text, templates, audio clips
 * and sprites, and what it answers when nothing matches. Tests that need known bytes or a changing
 * file write their own tree under TEST_OUTPUT_DIR and point a local Resources at it; others read
 * the fixture's data_. Failed lookups are expected as null, nullopt or false, not as exceptions.
 * Console logging is global state, switched off before a test and back on after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A 0.1 s mono 8 kHz 16-bit silent WAV.
std::string SilentWav() {
  // Emits the low byte first, as WAV headers need: le(1636, 4) gives the bytes 64 06 00 00 in hex.
  auto le = [](uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    return out;
  };
  // 800 samples at 8000 per second last 0.1 s; at two bytes a sample the data is 1600 bytes and
  // the RIFF size 36 + 1600 = 1636.
  const uint32_t samples = 800, data_size = samples * 2;
  return "RIFF" + le(36 + data_size, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
         le(8000, 4) + le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(data_size, 4) +
         std::string(data_size, '\0');
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsoleEnabled(false); }
  void TearDown() override { Log::SetConsoleEnabled(true); }

  // The empty registry is enough because no test here instantiates a template.
  Resources data_{{TEST_DATA_DIR "/assets"}, ComponentRegistry{}};
};

TEST_F(ResourcesTest, DefaultRootsComeFromEnvironmentOrBuild) {
  const char* outer = std::getenv("ENGINE_ASSET_ROOTS");
  // Copied because setenv and unsetenv may invalidate the pointer from getenv.
  std::string saved = outer ? outer : "";
  // The doubled colon makes an empty entry, which must be dropped and not become a root.
  setenv("ENGINE_ASSET_ROOTS", "/tmp/first::/tmp/second", 1);
  EXPECT_EQ(Resources::DefaultRoots(), (std::vector<fs::path>{"/tmp/first", "/tmp/second"}));
  unsetenv("ENGINE_ASSET_ROOTS");
  std::vector<fs::path> built = Resources::DefaultRoots();
  // Restored before the assertions below, since a failing ASSERT leaves the test at once.
  if (outer) setenv("ENGINE_ASSET_ROOTS", saved.c_str(), 1);
  ASSERT_EQ(built.size(), 2u);
  EXPECT_EQ(built[0].filename(), "baked");
  EXPECT_EQ(built[1].filename(), "assets");
}

TEST_F(ResourcesTest, EarlierRootsAndExtensionsWin) {
  fs::path base = TEST_OUTPUT_DIR "/assets-roots";
  // Files left by an earlier run could satisfy a lookup that should fail.
  fs::remove_all(base);
  WriteFile(base / "first/Text/shared.txt", "first");
  WriteFile(base / "second/Text/shared.txt", "second");
  WriteFile(base / "second/Text/only.csv", "only");
  WriteFile(base / "second/Text/both.txt", "txt");
  WriteFile(base / "second/Text/both.json", "json");
  Resources resources({base / "first", base / "second"}, ComponentRegistry{});
  // Both roots hold shared.txt, so root order decides; both.txt and both.json share a root, so
  // extension order does.
  EXPECT_EQ(resources.LoadText("Text/shared"), "first");
  EXPECT_EQ(resources.LoadText("Text/only"), "only");
  EXPECT_EQ(resources.LoadText("Text/both"), "txt");
  EXPECT_EQ(resources.Resolve("Text/both", {".json"}), base / "second/Text/both.json");
  EXPECT_EQ(resources.LoadText("Text/none"), std::nullopt);
}

TEST_F(ResourcesTest, LoadsTextAssetsByExtension) {
  EXPECT_EQ(data_.LoadText("Text/hello"), "hello from the text asset\n");
  EXPECT_EQ(data_.LoadText("Text/table"), "a,b\n1,2\n");
}

TEST_F(ResourcesTest, TextIsCachedUntilCleared) {
  fs::path root = TEST_OUTPUT_DIR "/assets-text-cache";
  WriteFile(root / "note.txt", "old");
  Resources resources({root}, ComponentRegistry{});
  EXPECT_EQ(resources.LoadText("note"), "old");
  WriteFile(root / "note.txt", "new");
  EXPECT_EQ(resources.LoadText("note"), "old");
  resources.ClearCaches();
  EXPECT_EQ(resources.LoadText("note"), "new");
}

TEST_F(ResourcesTest, HasTemplateFindsJsonFiles) {
  EXPECT_TRUE(data_.HasTemplate("Prefabs/Good/Panel"));
  EXPECT_FALSE(data_.HasTemplate("Prefabs/Good/Nope"));
  // This would lead back to the Panel file found above, so it is refused for its form, not because
  // the file is absent.
  EXPECT_FALSE(data_.HasTemplate("../assets/Prefabs/Good/Panel"));
}

// Paths from data or the automation driver must never reach files outside the roots, even when
// the file they name exists.
class PathTraversalTest : public ResourcesTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(PathTraversalTest, IsRejected) {
  // With the root narrowed to Prefabs, ../Text/hello points into the neighbouring Text folder,
  // outside the root.
  Resources prefabs_only({TEST_DATA_DIR "/assets/Prefabs"}, ComponentRegistry{});
  const char* path = GetParam();
  EXPECT_FALSE(Resources::IsValidPath(path));
  // The empty extension also tries the path exactly as given, so /etc/hostname is not refused
  // merely for want of a suffix.
  EXPECT_EQ(prefabs_only.Resolve(path, {".txt", ""}), std::nullopt);
  EXPECT_EQ(prefabs_only.LoadText(path), std::nullopt);
  EXPECT_FALSE(prefabs_only.HasTemplate(path));
}

INSTANTIATE_TEST_SUITE_P(Paths, PathTraversalTest,
                         ::testing::Values("../Text/hello", "Good/../../Text/hello",
                                           TEST_DATA_DIR "/assets/Text/hello", "/etc/hostname",
                                           "./Good/Panel", "Good//Panel", "Good\\..\\Panel",
                                           "Good/..", ""));

TEST_F(ResourcesTest, AcceptsPlainRelativePaths) {
  // Two dots inside a longer segment, as in x..y, are allowed; a segment that is just .. is not.
  for (const char* path : {"Prefabs/UI/Tip", "a", "SpriteAtlas/Common/atlas", "x..y/z.w"})
    EXPECT_TRUE(Resources::IsValidPath(path)) << path;
}

TEST_F(ResourcesTest, AudioClipsLoadOnceAndMissingOnesAreNull) {
  fs::path root = TEST_OUTPUT_DIR "/assets-audio";
  WriteFile(root / "AudioClips/click.wav", SilentWav());
  Resources resources({root}, ComponentRegistry{});
  std::shared_ptr<AudioClip> clip = resources.LoadAudioClip("AudioClips/click");
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->length(), 0.1f, 1e-3);
  // Compares pointers: a second load must return the same clip object, not an equal one.
  EXPECT_EQ(resources.LoadAudioClip("AudioClips/click"), clip);
  EXPECT_EQ(resources.LoadAudioClip("AudioClips/none"), nullptr);
}

TEST_F(ResourcesTest, MissingAtlasAndSpriteAreNull) {
  EXPECT_EQ(data_.LoadAtlas("Nowhere"), nullptr);
  EXPECT_EQ(data_.LoadSprite("Nowhere/thing"), nullptr);
  EXPECT_EQ(data_.LoadSprite("no-slash"), nullptr);
}

}  // namespace
}  // namespace engine
