// The nine-box draw in a headless game past its loading screen: how long opening it takes (the
// window built from its template with its nine boxes and prize strip, and shown), and the frames
// of its show animation (update and draw submission) from the opening until its mask lifts.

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
#include "engine/scene/GameObject.h"
#include "rewards/UI_DrawBox.h"

namespace {

namespace fs = std::filesystem;
using DrawBoxBenchClock = std::chrono::steady_clock;

constexpr int kDrawBoxBenchWaitFrames = 30 * 60;

// A headless pack-B game on a fresh store, with the chip game window up and the guide done.
class DrawBoxBenchGame {
 public:
  DrawBoxBenchGame() : data_dir_(fs::temp_directory_path() / ("chipmerge-drawbox-bench-" + Pid())) {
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
    if (GameData* data = MainController::UserData()) data->GuideStep = 5;
    UIManager& ui = UIManager::Instance();
    for (int i = 0; i < kDrawBoxBenchWaitFrames && !ui.IsLoaded("UI_Game_Merge"); ++i)
      session_->Frames(1);
    ready_ = ui.IsLoaded("UI_Game_Merge");
  }
  ~DrawBoxBenchGame() {
    session_.reset();
    engine::Log::SetConsoleEnabled(true);
    std::error_code ec;
    fs::remove_all(data_dir_, ec);
  }
  DrawBoxBenchGame(const DrawBoxBenchGame&) = delete;
  DrawBoxBenchGame& operator=(const DrawBoxBenchGame&) = delete;

  bool ready() const { return ready_; }

  UI_DrawBox* OpenDrawBox() {
    if (GameData* data = MainController::UserData()) data->Key = UI_DrawBox::kKeysPerPurchase;
    MainController::DrawBoxToShow = true;
    return MainController::OpenWindow<UI_DrawBox>();
  }
  // Closes every popup at once, the draw destroyed when asked so that the next opening builds it
  // again.
  void ClosePopups(bool destroyDrawBox) {
    UIManager& ui = UIManager::Instance();
    for (;;) {
      const auto stacks = ui.LayerStacks();
      const auto popups = stacks.find(UILayer::PopupLayer);
      if (popups == stacks.end() || popups->second.empty()) break;
      UIView* top = popups->second.back();
      ui.CloseWindowNow(top, destroyDrawBox || top->className() != "UI_DrawBox");
    }
    session_->Frames(1);
  }
  double TimedFrame() {
    const DrawBoxBenchClock::time_point start = DrawBoxBenchClock::now();
    session_->Frames(1);
    benchmark::DoNotOptimize(session_->engine().BuildDrawList().vertices().data());
    const std::chrono::duration<double, std::micro> took = DrawBoxBenchClock::now() - start;
    return took.count();
  }

 private:
  static std::string Pid() { return std::to_string(getpid()); }

  fs::path data_dir_;
  std::unique_ptr<GameSession> session_;
  bool ready_ = false;
};

// Building the draw from its template and showing it: every opening makes a new window.
void BM_DrawBoxOpen(benchmark::State& state) {
  DrawBoxBenchGame game;
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  for (auto _ : state) {
    UI_DrawBox* window = game.OpenDrawBox();
    state.PauseTiming();
    if (!window) {
      state.SkipWithError("the draw did not open");
      break;
    }
    game.ClosePopups(true);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DrawBoxOpen)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Showing the draw again once it is loaded (the boxes closed again and the animation started).
void BM_DrawBoxReopen(benchmark::State& state) {
  DrawBoxBenchGame game;
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  game.OpenDrawBox();
  game.ClosePopups(false);
  for (auto _ : state) {
    UI_DrawBox* window = game.OpenDrawBox();
    state.PauseTiming();
    if (!window) {
      state.SkipWithError("the draw did not open");
      break;
    }
    game.ClosePopups(false);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DrawBoxReopen)->UseRealTime()->Unit(benchmark::kMicrosecond);

double DrawBoxPercentile(const std::vector<double>& sorted, double fraction) {
  const size_t at = static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1));
  return sorted[at];
}

// A frame while the show animation runs (the mask is up), over whole showings until
// `kShowFrames` were timed. The benchmark's own time is their sum; the counters are the spread of
// one frame, in microseconds.
void BM_DrawBoxShowFrame(benchmark::State& state) {
  constexpr size_t kShowFrames = 5000;
  DrawBoxBenchGame game;
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  std::vector<double> samples;
  samples.reserve(kShowFrames + kDrawBoxBenchWaitFrames);
  for (auto _ : state) {
    while (samples.size() < kShowFrames) {
      UI_DrawBox* window = game.OpenDrawBox();
      engine::GameObject* mask = window ? window->gameObject().Find("Mask") : nullptr;
      if (!mask) {
        state.SkipWithError("the draw did not open");
        return;
      }
      for (int i = 0; i < kDrawBoxBenchWaitFrames && mask->activeSelf(); ++i)
        samples.push_back(game.TimedFrame());
      game.ClosePopups(false);
    }
  }
  std::sort(samples.begin(), samples.end());
  state.counters["frames"] = static_cast<double>(samples.size());
  state.counters["p50_us"] = DrawBoxPercentile(samples, 0.5);
  state.counters["p99_us"] = DrawBoxPercentile(samples, 0.99);
  state.counters["max_us"] = samples.back();
}
BENCHMARK(BM_DrawBoxShowFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
