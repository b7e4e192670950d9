#pragma once

#include <memory>
#include <string>

#include "app/GameSession.h"
#include "support/TempDir.h"

// The whole game, headless and in-process: a fresh temporary store, a virtual clock starting at
// 2027-01-01 09:00, a fixed seed and an attribution service that does not answer. Every shared
// instance is reset when it goes.
class GameHarness {
 public:
  explicit GameHarness(GameOptions options = Defaults());
  ~GameHarness();

  GameSession& session() { return *session_; }
  const std::filesystem::path& dataDir() const { return data_dir_; }

  void Frames(int n) { session_->Frames(n); }
  void Advance(double seconds) { session_->Advance(seconds); }
  // Taps and fails the current test when the tap does not reach the node.
  std::string Tap(const std::string& path);
  std::string Text(const std::string& path);
  bool IsActive(const std::string& path);
  // Ends this game (quit path) and starts another on the same data, as a restart does.
  void Restart();

  static GameOptions Defaults();

 private:
  GameOptions options_;
  std::unique_ptr<TempDir> owned_dir_;
  std::filesystem::path data_dir_;
  std::unique_ptr<GameSession> session_;
};
