#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class GameSession;

// A headless game on a fresh store in a temporary folder, opened as far as the chip game window
// with the guide done and the day's sign-in taken, in pack B when asked (the attribution service
// answers non-organic half a second in) and outside it otherwise (it never answers). The reward
// windows' benchmarks open their window over it.
class HeadlessBenchGame {
 public:
  // Game time any wait gives up after, at 60 frames a second.
  static constexpr int kWaitFrames = 30 * 60;

  explicit HeadlessBenchGame(bool packB);
  ~HeadlessBenchGame();
  HeadlessBenchGame(const HeadlessBenchGame&) = delete;
  HeadlessBenchGame& operator=(const HeadlessBenchGame&) = delete;

  // The chip game window is up, in the pack asked for.
  bool ready() const { return ready_; }
  GameSession& session() { return *session_; }
  void Frames(int n);
  // One frame with its draw submission (the draw list the renderer would take), in microseconds.
  double TimedFrame();
  // Closes every popup at once; all but `kept` are destroyed, so that their next opening builds
  // them again.
  void ClosePopups(const std::string& kept = {});

 private:
  std::filesystem::path data_dir_;
  std::unique_ptr<GameSession> session_;
  bool ready_ = false;
};

// The value at `fraction` (0 to 1) of samples sorted in ascending order.
double FramePercentile(const std::vector<double>& sorted, double fraction);
