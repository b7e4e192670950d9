/*
 * Checks the length and name that AudioClip::Load takes from sound files, and that a file it
 * cannot use gives null and a log entry with its path. WAV files are put together byte by byte:
 * Format and Chunk make the chunks, Wav wraps them and test::WriteBytes stores them. This allows
 * unusual chunk orders, missing chunks and sizes that do not match the content. The Ogg cases use
 * a stored tone and a cut copy of it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../LogCapture.h"
#include "../platform/TestAudioFiles.h"
#include "engine/assets/AudioClip.h"

namespace engine {
namespace {

const std::filesystem::path kOggTone = TEST_DATA_DIR "/platform/tone_250ms.ogg";

// Binary mode and stream buffer iterators keep each byte as it is, whitespace and line ends
// included. A file that cannot be opened gives an empty string.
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

// Puts the low byte first: 8000 is 0x1F40, so two bytes give 40 1F. Bits above the requested bytes
// are dropped.
std::string LittleEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
  return out;
}

// The declared size is separate from the body so that a case can state a wrong one. RIFF chunks
// start at even offsets, so an odd body gets a pad byte that the size does not count.
std::string Chunk(const std::string& tag, const std::string& body, uint32_t declared_size) {
  std::string chunk = tag + LittleEndian(declared_size, 4) + body;
  if (body.size() % 2) chunk.push_back('\0');
  return chunk;
}

std::string Chunk(const std::string& tag, const std::string& body) {
  return Chunk(tag, body, static_cast<uint32_t>(body.size()));
}

// block is the bytes of one frame over all channels: 2 channels of 32 bits give 8, and at 8000 Hz
// the byte rate is 64000.
std::string Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
  uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  return Chunk("fmt ", LittleEndian(tag, 2) + LittleEndian(channels, 2) + LittleEndian(rate, 4) +
                           LittleEndian(rate * block, 4) + LittleEndian(block, 2) +
                           LittleEndian(bits, 2));
}

// A WAV file's bytes: the RIFF header, then the given chunks as they are.
std::string Wav(const std::vector<std::string>& chunks) {
  // The RIFF size counts from this tag on and leaves out the eight bytes before it.
  std::string body = "WAVE";
  for (const std::string& chunk : chunks) body += chunk;
  return "RIFF" + LittleEndian(static_cast<uint32_t>(body.size()), 4) + body;
}

TEST(AudioClipTest, WavLengthComesFromTheChunkHeaders) {
  struct Case {
    const char* name;
    std::string bytes;
    double seconds;
  };
  const std::string second_of_stereo_float(8000 * 8, '\0');
  // The length is data bytes / (rate * block): 64000 / (8000 * 8) = 1.0, 500 / (1000 * 2) = 0.25,
  // 2000 / 2000 = 1.0. The last case counts the 1000 bytes present, giving 0.5 and not the
  // declared 2.0.
  const Case cases[] = {
      {"stereo_float", Wav({Format(3, 2, 8000, 32), Chunk("data", second_of_stereo_float)}), 1.0},
      {"odd_chunk_first",
       Wav({Chunk("LIST", "abc"), Format(1, 1, 1000, 16), Chunk("data", std::string(500, '\0'))}),
       0.25},
      {"data_before_format", Wav({Chunk("data", std::string(2000, '\0')), Format(1, 1, 1000, 16)}),
       1.0},
      // The data chunk says 4000 bytes, the file holds 1000 of them.
      {"cut_short", Wav({Format(1, 1, 1000, 16), Chunk("data", std::string(1000, '\0'), 4000)}),
       0.5},
  };
  for (const Case& c : cases) {
    auto clip = AudioClip::Load(test::WriteBytes(std::string(c.name) + ".wav", c.bytes));
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_NEAR(clip->length(), c.seconds, 1e-4) << c.name;
  }
}

TEST(AudioClipTest, OggLengthComesFromItsLastPage) {
  auto clip = AudioClip::Load(kOggTone);
  ASSERT_NE(clip, nullptr);
  // 5512 samples at 22050 Hz last 0.249977 s. The tolerance is tight enough to tell this from a
  // nominal 0.25.
  EXPECT_NEAR(clip->length(), 5512.0 / 22050.0, 1e-5);
  EXPECT_EQ(clip->name(), "tone_250ms");
}

TEST(AudioClipTest, NoChunkWithoutAnOpenMixer) {
  auto clip = AudioClip::Load(kOggTone);
  ASSERT_NE(clip, nullptr);
  // Length and name are available without audio output; only the playable chunk is missing.
  EXPECT_EQ(clip->chunk(), nullptr);
}

TEST(AudioClipTest, UnreadableFilesGiveNothingAndAWarning) {
  std::string ogg = ReadAll(kOggTone);
  // Makes sure that the first 120 bytes used below are a real cut.
  ASSERT_GT(ogg.size(), 200u);
  std::string wav = ReadAll(test::WriteSilentWav("wav_source", 0.5));
  struct Case {
    const char* what;
    std::filesystem::path file;
  };
  // Cutting at 36 bytes removes the data chunk: 12 for the RIFF header, 8 for the fmt header and
  // 16 for its body come before it. The ADPCM case has both chunks but a format tag that is
  // refused.
  const Case cases[] = {
      {"missing", test::OutputDir() / "no_such_clip.wav"},
      {"text", test::WriteBytes("text.wav", "this is not a sound")},
      {"empty", test::WriteBytes("empty.ogg", "")},
      {"truncated ogg", test::WriteBytes("truncated.ogg", ogg.substr(0, 120))},
      {"ogg without vorbis", test::WriteBytes("not_vorbis.ogg", "OggS" + std::string(60, '\0'))},
      {"wav without data", test::WriteBytes("headless.wav", wav.substr(0, 36))},
      {"wav without format",
       test::WriteBytes("formatless.wav", Wav({Chunk("data", std::string(100, '\0'))}))},
      {"wav of ADPCM blocks",
       test::WriteBytes("adpcm.wav", Wav({Format(2, 1, 8000, 4), Chunk("data", "abcd")}))},
      {"wav with a short format",
       test::WriteBytes("short_format.wav", Wav({Chunk("fmt ", "abcd"), Chunk("data", "ab")}))},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps an earlier warning from satisfying this one.
    test::LogCapture log;
    EXPECT_EQ(AudioClip::Load(c.file), nullptr) << c.what;
    EXPECT_TRUE(log.Contains(c.file.string())) << c.what;
  }
}

}  // namespace
}  // namespace engine
