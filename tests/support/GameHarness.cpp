/*
 * Owns one in-process game session for a test and wraps taps, text reads and restarts around it.
 * The options are kept for the harness's whole life, so a restart uses the same store, seed and
 * start time. Console logging is off while the harness lives.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

GameOptions GameHarness::Defaults() {
  GameOptions options;
  options.headless = true;
  options.seed = 1;
  options.now = engine::DateTime::FromFields(2027, 1, 1, 9, 0, 0);
  options.language = "en";
  options.country = "US";
  // No attribution answer unless a test gives one, so that the loading screen's timing and the
  // pack-B switch depend only on what the test sets up.
  options.sdk.attribution.status.reset();
  return options;
}

GameHarness::GameHarness(GameOptions options) : options_(std::move(options)) {
  // Forced here as well as in Defaults, so that options built by hand cannot open a window.
  options_.headless = true;
  if (options_.data_dir.empty()) {
    owned_dir_ = std::make_unique<TempDir>();
    // Stored back into the options, which is what makes Restart find the same data. A folder given
    // by the caller is used as it is and not owned.
    options_.data_dir = owned_dir_->path();
  }
  data_dir_ = options_.data_dir;
  engine::Log::SetConsoleEnabled(false);
  session_ = GameSession::Start(options_);
  if (!session_) ADD_FAILURE() << "the game did not start";
}

GameHarness::~GameHarness() {
  // Ended before logging comes back, so shutdown messages stay off the console, and before the
  // temporary folder is removed with the members.
  session_.reset();
  engine::Log::SetConsoleEnabled(true);
}

std::string GameHarness::Tap(const std::string& path) {
  std::string error;
  auto hit = session_->Tap(path, error);
  EXPECT_TRUE(hit) << "tap " << path << ": " << error;
  return hit.value_or("");
}

std::string GameHarness::Text(const std::string& path) {
  auto info = session_->NodeInfo(path);
  // The placeholder carries the path, so a failed comparison shows which node had no text.
  return info.value("text", std::string("<no text at ") + path + ">");
}

bool GameHarness::IsActive(const std::string& path) {
  auto info = session_->NodeInfo(path);
  return info.value("exists", false) && info.value("active", false);
}

void GameHarness::Restart() {
  // The old session must be gone before the new one starts; assigning alone would build the second
  // while the first still held the shared instances.
  session_.reset();
  session_ = GameSession::Start(options_);
  if (!session_) ADD_FAILURE() << "the game did not start again";
}
