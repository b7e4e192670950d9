// The options a game process starts with, as the command line gives them.
#include <gtest/gtest.h>

#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"

namespace {

// Checks the limits on the screen size at two levels: the parser of the command-line text, and the
// start of a session. The table pairs each text with its verdict and sides, and rejected rows
// carry zeros that are not compared. The session test fills in the options directly, so the start
// has to refuse the size without the parser's help.
struct ResolutionCase {
  const char* text;
  bool valid;
  int width;
  int height;
};

TEST(GameOptionsTest, ResolutionIsWxHWithEachSideFrom16To8192) {
  const ResolutionCase cases[] = {
      {"540x960", true, 540, 960},
      {"1080X1920", true, 1080, 1920},
      {"16x16", true, 16, 16},
      {"8192x8192", true, 8192, 8192},
      {"100000x100000", false, 0, 0},
      {"8193x960", false, 0, 0},
      {"540x15", false, 0, 0},
      {"0x0", false, 0, 0},
      {"-540x960", false, 0, 0},
      {"540x-960", false, 0, 0},
      {"+540x960", false, 0, 0},
      {"540 x 960", false, 0, 0},
      {"540x960x2", false, 0, 0},
      {"540", false, 0, 0},
      {"x960", false, 0, 0},
      {"99999999999x960", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const ResolutionCase& c : cases) {
    // No accepted side is below 16, so a 1 left after a rejected text shows that the parser did
    // not write to it.
    int width = 1, height = 1;
    std::string error;
    EXPECT_EQ(GameOptions::ParseResolution(c.text, width, height, error), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(width, c.width) << c.text;
      EXPECT_EQ(height, c.height) << c.text;
    } else {
      EXPECT_EQ(width, 1) << "unchanged: " << c.text;
      EXPECT_FALSE(error.empty()) << c.text;
    }
  }
}

TEST(GameOptionsTest, SessionWithAnUnboundedResolutionDoesNotStart) {
  TempDir dir;
  GameOptions options;
  options.headless = true;
  options.data_dir = dir.path();
  options.width = 100000;
  options.height = 100000;
  // Silences the console for the expected error only; the line is still kept in the log, where
  // LinesSince(0) finds it below.
  engine::Log::SetConsoleEnabled(false);
  EXPECT_EQ(GameSession::Start(options), nullptr);
  engine::Log::SetConsoleEnabled(true);
  bool logged = false;
  for (const auto& line : engine::Log::LinesSince(0))
    logged |= line.text.find("100000x100000 is no resolution") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
