// The gift boxes in the headless game of pack B: instantiating and opening the window from
// scratch (its template built, its parts found, four boxes filled from the sheet and their faces
// shown), and a frame (update and draw submission) while the boxes flip, gather and scatter.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "merge/NewbieGuide.h"
#include "rewards/UI_GiftBox.h"

namespace {

namespace fs = std::filesystem;
using GiftBoxFrameClock = std::chrono::steady_clock;

constexpr int kGiftBoxWaitFrames = 30 * 60;
constexpr const char* kGiftBoxWindow = "UI_GiftBox";

// A headless game of pack B on a fresh store, up to the chip game window.
class GiftBoxBenchGame {
 public:
  GiftBoxBenchGame() : data_dir_(fs::temp_directory_path() / ("chipmerge-giftbox-bench-" + Pid())) {
    engine::Log::SetConsoleEnabled(false);
    GameOptions options;
    options.headless = true;
    options.data_dir = data_dir_;
    options.seed = 1;
    options.now = engine::DateTime::FromFields(2027, 1, 1, 9, 0, 0);
    options.language = "en";
    options.country = "US";
    options.sdk.attribution.status = "Non-organic";
    options.sdk.attribution.delaySeconds = 0.5;
    session_ = GameSession::Start(options);
    if (!session_) return;
    if (GameData* data = MainController::UserData()) data->GuideStep = NewbieGuide::kDoneStep;
    UIManager& ui = UIManager::Instance();
    for (int frame = 0; frame < kGiftBoxWaitFrames && !ui.IsLoaded("UI_Game_Merge"); ++frame)
      session_->Frames(1);
    session_->Frames(60);
  }
  ~GiftBoxBenchGame() {
    session_.reset();
    engine::Log::SetConsoleEnabled(true);
    std::error_code ec;
    fs::remove_all(data_dir_, ec);
  }
  GiftBoxBenchGame(const GiftBoxBenchGame&) = delete;
  GiftBoxBenchGame& operator=(const GiftBoxBenchGame&) = delete;

  bool ready() const {
    return session_ && UIManager::Instance().IsLoaded("UI_Game_Merge") && MainController::IsPackB();
  }
  void Frames(int n) { session_->Frames(n); }
  double TimedFrameMicros() {
    const GiftBoxFrameClock::time_point start = GiftBoxFrameClock::now();
    session_->Frames(1);
    benchmark::DoNotOptimize(session_->engine().BuildDrawList().vertices().data());
    const std::chrono::duration<double, std::micro> took = GiftBoxFrameClock::now() - start;
    return took.count();
  }
  void Destroy() {
    UIManager& ui = UIManager::Instance();
    if (UIView* window = ui.GetLoadedWindow(kGiftBoxWindow)) ui.CloseWindowNow(window, true);
    session_->Frames(1);
  }
  static UI_GiftBox* Open() {
    MainController::GiftBoxToShow = true;
    return MainController::OpenWindow<UI_GiftBox>();
  }

 private:
  static std::string Pid() { return std::to_string(getpid()); }

  fs::path data_dir_;
  std::unique_ptr<GameSession> session_;
};

void BM_OpenGiftBox(benchmark::State& state) {
  GiftBoxBenchGame game;
  if (!game.ready()) {
    state.SkipWithError("the pack B chip game window did not open");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    game.Destroy();
    state.ResumeTiming();
    benchmark::DoNotOptimize(GiftBoxBenchGame::Open());
  }
  if (!UIManager::Instance().IsLoaded(kGiftBoxWindow)) state.SkipWithError("no gift boxes");
}
BENCHMARK(BM_OpenGiftBox)->Unit(benchmark::kMicrosecond);

double GiftBoxPercentile(const std::vector<double>& sorted, double fraction) {
  return sorted[static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

// Every frame from the opening to the boxes at rest face down, visit after visit.
void BM_GiftBoxShuffleFrame(benchmark::State& state) {
  constexpr size_t kTimedFrames = 6000;
  constexpr int kShuffleFrames = 130;  // about 2.1 s at 60 frames a second
  GiftBoxBenchGame game;
  if (!game.ready()) {
    state.SkipWithError("the pack B chip game window did not open");
    return;
  }
  std::vector<double> samples;
  samples.reserve(kTimedFrames + kShuffleFrames);
  for (auto _ : state) {
    while (samples.size() < kTimedFrames) {
      UI_GiftBox* window = GiftBoxBenchGame::Open();
      if (!window) {
        state.SkipWithError("no gift boxes");
        return;
      }
      for (int frame = 0; frame < kShuffleFrames; ++frame)
        samples.push_back(game.TimedFrameMicros());
      window->Close();
      game.Frames(60);
    }
    double total = 0;
    for (double sample : samples) total += sample;
    state.SetIterationTime(total / 1e6);
  }
  std::sort(samples.begin(), samples.end());
  state.counters["frames"] = static_cast<double>(samples.size());
  state.counters["p50_us"] = GiftBoxPercentile(samples, 0.5);
  state.counters["p99_us"] = GiftBoxPercentile(samples, 0.99);
  state.counters["max_us"] = samples.back();
}
BENCHMARK(BM_GiftBoxShuffleFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
