#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../LogCapture.h"
#include "../platform/TestAudioFiles.h"
#include "engine/assets/AudioClip.h"

namespace engine {
namespace {

const std::filesystem::path kOggTone = TEST_DATA_DIR "/platform/tone_250ms.ogg";

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct WavCase {
  const char* name;
  double seconds;
  uint32_t sample_rate;
};

TEST(AudioClipTest, WavLengthComesFromItsSamples) {
  for (const WavCase& c :
       {WavCase{"wav_half_second", 0.5, 8000}, WavCase{"wav_long_fast", 2.25, 44100},
        WavCase{"wav_short", 0.05, 22050}}) {
    auto clip = AudioClip::Load(test::WriteSilentWav(c.name, c.seconds, c.sample_rate));
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_NEAR(clip->length(), c.seconds, 1e-4) << c.name;
    EXPECT_EQ(clip->name(), c.name);
  }
}

TEST(AudioClipTest, OggLengthComesFromItsLastPage) {
  auto clip = AudioClip::Load(kOggTone);
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->length(), 5512.0 / 22050.0, 1e-5);
  EXPECT_EQ(clip->name(), "tone_250ms");
}

TEST(AudioClipTest, NoChunkWithoutAnOpenMixer) {
  auto clip = AudioClip::Load(kOggTone);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->chunk(), nullptr);
}

TEST(AudioClipTest, UnreadableFilesGiveNothingAndAWarning) {
  std::string ogg = ReadAll(kOggTone);
  ASSERT_GT(ogg.size(), 200u);
  std::string wav = ReadAll(test::WriteSilentWav("wav_source", 0.5));
  struct Case {
    const char* what;
    std::filesystem::path file;
  };
  const Case cases[] = {
      {"missing", test::OutputDir() / "no_such_clip.wav"},
      {"text", test::WriteBytes("text.wav", "this is not a sound")},
      {"empty", test::WriteBytes("empty.ogg", "")},
      {"truncated ogg", test::WriteBytes("truncated.ogg", ogg.substr(0, 120))},
      {"ogg without vorbis", test::WriteBytes("not_vorbis.ogg", "OggS" + std::string(60, '\0'))},
      {"wav without data", test::WriteBytes("headless.wav", wav.substr(0, 36))},
  };
  for (const Case& c : cases) {
    test::LogCapture log;
    EXPECT_EQ(AudioClip::Load(c.file), nullptr) << c.what;
    EXPECT_TRUE(log.Contains(c.file.string())) << c.what;
  }
}

}  // namespace
}  // namespace engine
