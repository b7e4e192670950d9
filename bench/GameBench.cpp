// The whole game headless, as the automation driver runs it: the loading screen, then the chip
// game window played by swipes through the input routing (press, six drag steps, release) with
// every animation at its real length, on a virtual clock that moves 1/60 s a frame however fast
// the frames run. The swipes come from the game's random source (fixed seed), so every run plays
// the same moves.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoardSwipes.h"
#include "HeadlessBenchGame.h"
#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "merge/ChipItem.h"
#include "merge/GameController.h"
#include "merge/NewbieGuide.h"
#include "merge/UI_Game_Merge.h"

namespace {

namespace fs = std::filesystem;
using FrameClock = std::chrono::steady_clock;

constexpr const char* kGameWindow = "UI_Game_Merge";
constexpr const char* kGameOverWindow = "UI_GameOver";
constexpr const char* kNewGameButton = "UI_GameOver/base/btnOpen";
constexpr int kDragSteps = 6;
// Game time any wait gives up after (the loading screen, a move, a restart), at 60 frames a second.
constexpr int kWaitFrames = 30 * 60;

// One headless game on a fresh store in a temporary folder, opened as far as the chip game
// window on a random board. A frame can be timed with its draw submission (the draw list the
// renderer would take).
class BenchGame {
 public:
  BenchGame() : data_dir_(fs::temp_directory_path() / ("chipmerge-game-bench-" + Pid())) {
    engine::Log::SetConsoleEnabled(false);
    GameOptions options;
    options.headless = true;
    options.data_dir = data_dir_;
    options.seed = 1;
    options.now = engine::DateTime::FromFields(2027, 1, 1, 9, 0, 0);
    options.language = "en";
    options.country = "US";
    options.sdk.attribution.status.reset();
    session_ = GameSession::Start(options);
    if (!session_) return;
    // A returning player, who finished the guide in an earlier session: the guide's swipes are
    // not the random ones played here.
    if (GameData* data = MainController::UserData()) data->GuideStep = NewbieGuide::kDoneStep;
    OpenGameWindow();
  }
  ~BenchGame() {
    session_.reset();
    engine::Log::SetConsoleEnabled(true);
    std::error_code ec;
    fs::remove_all(data_dir_, ec);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  UI_Game_Merge* window() const { return window_; }
  engine::Random& random() { return session_->engine().random(); }
  bool runEnded() const { return GameController::Instance().isFail; }
  int64_t frames() const { return session_->engine().clock().frameCount(); }
  // What went wrong, with the windows that are open.
  std::string Failure(const std::string& what) const {
    return what + "; " + session_->Windows().dump();
  }

  // Every frame from now on also builds the draw list, and the time of each frame of a cascade
  // (update and draw submission) is added to `samples`, in microseconds.
  void TimeCascadeFrames(std::vector<double>& samples) { samples_ = &samples; }

  // Plays the swipe from the press to the end of its move; false when the move did not start or
  // did not end in time.
  bool PlayMove(BoardSwipe swipe) {
    engine::Vec2 from = CellToCanvas(swipe.cell);
    engine::Vec2 to = CellToCanvas(Neighbour(swipe.cell, swipe.step));
    RunFrame([&] { session_->Pointer(engine::PointerAction::kDown, from); });
    for (int i = 1; i <= kDragSteps; ++i) {
      engine::Vec2 at = engine::Vec2::Lerp(from, to, static_cast<float>(i) / kDragSteps);
      RunFrame([&] { session_->Pointer(engine::PointerAction::kMove, at); });
    }
    RunFrame([&] { session_->Pointer(engine::PointerAction::kUp, to); });
    // A swap lasts longer than the drag, so a move that started is still in play here.
    if (window_->IsAtRest()) return false;
    for (int frame = 0; frame < kWaitFrames && !ReadyForSwipe(); ++frame) {
      RunFrame([&] { session_->Frames(1); });
      DeclineRewards();
    }
    DeclineRewards();
    return ReadyForSwipe();
  }

  // Taps the game-over window's new-game button once it takes taps, and waits for the new run's
  // board; false when that does not happen in time.
  bool StartNewRun() {
    std::string error;
    for (int frame = 0; frame < kWaitFrames && !session_->Tap(kNewGameButton, error); ++frame) {
      session_->Frames(1);
      DeclineRewards();
    }
    for (int frame = 0; frame < kWaitFrames && (runEnded() || GameOverShown() || !ReadyForSwipe());
         ++frame) {
      session_->Frames(1);
      DeclineRewards();
    }
    return !runEnded() && !GameOverShown() && ReadyForSwipe();
  }

 private:
  static std::string Pid() { return std::to_string(getpid()); }
  static bool GameOverShown() { return UIManager::Instance().IsLoaded(kGameOverWindow); }

  void OpenGameWindow() {
    UIManager& ui = UIManager::Instance();
    for (int frame = 0; frame < kWaitFrames && !ui.IsLoaded(kGameWindow); ++frame)
      session_->Frames(1);
    window_ = dynamic_cast<UI_Game_Merge*>(ui.GetLoadedWindow(kGameWindow));
    if (!window_) return;
    // The board's input catcher starts listening in the first frame after the window was made.
    session_->Frames(1);
    for (int frame = 0; frame < kWaitFrames && !ReadyForSwipe(); ++frame) session_->Frames(1);
    if (!ReadyForSwipe()) window_ = nullptr;
  }

  bool ReadyForSwipe() const { return window_->IsAtRest() && window_->IsInputOpen(); }

  // The player declines every reward a move brings (wheel, gift boxes, nine-box draw and their
  // claims): their windows close at once. The game-over window is left to StartNewRun.
  void DeclineRewards() {
    UIManager& ui = UIManager::Instance();
    for (;;) {
      const auto stacks = ui.LayerStacks();
      const auto popups = stacks.find(UILayer::PopupLayer);
      if (popups == stacks.end() || popups->second.empty()) return;
      UIView* top = popups->second.back();
      if (top->className() == kGameOverWindow) return;
      ui.CloseWindowNow(top, false);
    }
  }

  // The centre of a board cell in the canvas coordinates the pointer events take.
  engine::Vec2 CellToCanvas(ChipCell cell) const {
    engine::Engine& engine = session_->engine();
    engine::RectTransform& board = window_->BoardObject()->transform();
    engine::Vec2 world = board.TransformPoint(UI_Game_Merge::GetChipPos(cell));
    return session_->PixelToCanvas(engine.RootCanvases().front()->WorldToScreen(world));
  }

  template <class Frame>
  void RunFrame(Frame frame) {
    if (!samples_) {
      frame();
      return;
    }
    const bool restBefore = window_->IsAtRest();
    const FrameClock::time_point start = FrameClock::now();
    frame();
    benchmark::DoNotOptimize(session_->engine().BuildDrawList().vertices().data());
    const std::chrono::duration<double, std::micro> took = FrameClock::now() - start;
    const bool inMove = !restBefore || !window_->IsAtRest();
    if (inMove && !window_->lastMove().merges.empty()) samples_->push_back(took.count());
  }

  fs::path data_dir_;
  std::unique_ptr<GameSession> session_;
  UI_Game_Merge* window_ = nullptr;
  std::vector<double>* samples_ = nullptr;
};

// A swipe the window takes: a valid swipe of a chip that is shown with a level; nothing when
// many tries find none.
template <class ChooseSwipe>
std::optional<BoardSwipe> ChooseShownChipSwipe(BenchGame& game, ChooseSwipe choose) {
  constexpr int kTries = 1000;
  for (int i = 0; i < kTries; ++i) {
    BoardSwipe swipe = choose(game.window()->board().grid(), game.random());
    if (ChipItem* chip = game.window()->ViewAt(swipe.cell); chip && chip->level() > 0) return swipe;
  }
  return std::nullopt;
}

BoardSwipe RandomGameSwipe(const ChipGrid&, engine::Random& random) {
  return RandomBoardSwipe(random);
}

// Moves per second from the press of the swipe to the end of its move. A run whose life is spent
// is restarted from the game-over window outside the timing, as that is not part of a move.
template <class ChooseSwipe>
void PlayWholeMoves(benchmark::State& state, ChooseSwipe choose) {
  BenchGame game;
  if (!game.window()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  int64_t merges = 0;
  int64_t restarts = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    if (game.runEnded()) {
      state.PauseTiming();
      const bool restarted = game.StartNewRun();
      ++restarts;
      state.ResumeTiming();
      if (!restarted) {
        state.SkipWithError(game.Failure("the game-over window did not start a new run").c_str());
        break;
      }
    }
    const std::optional<BoardSwipe> swipe = ChooseShownChipSwipe(game, choose);
    const int64_t first = game.frames();
    if (!swipe || !game.PlayMove(*swipe)) {
      state.SkipWithError(game.Failure("a swipe did not play a whole move").c_str());
      break;
    }
    frames += game.frames() - first;
    merges += static_cast<int64_t>(game.window()->lastMove().merges.size());
  }
  const auto perMove = [&](int64_t count) {
    return benchmark::Counter(static_cast<double>(count) / static_cast<double>(state.iterations()));
  };
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_per_move"] = perMove(frames);
  state.counters["merges_per_move"] = perMove(merges);
  state.counters["restarts_per_move"] = perMove(restarts);
}

// Random valid swipes: most merge nothing and the run ends every few moves.
void BM_WholeGameMoves(benchmark::State& state) {
  PlayWholeMoves(state, RandomGameSwipe);
}
BENCHMARK(BM_WholeGameMoves)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Swipes that merge, as a player makes them, so most moves run a cascade.
void BM_WholeGameMergingMoves(benchmark::State& state) {
  PlayWholeMoves(state, MergingBoardSwipe);
}
BENCHMARK(BM_WholeGameMergingMoves)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A frame of the game screen while a cascade plays: the frame's update and its draw submission,
// over the frames of merging moves until `kCascadeFrames` were timed. The benchmark's own time is
// their sum; the counters are the spread of a single frame, in microseconds.
void BM_CascadeFrame(benchmark::State& state) {
  constexpr size_t kCascadeFrames = 20000;
  BenchGame game;
  if (!game.window()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  std::vector<double> samples;
  samples.reserve(kCascadeFrames + kWaitFrames);
  game.TimeCascadeFrames(samples);
  for (auto _ : state) {
    while (samples.size() < kCascadeFrames) {
      if (game.runEnded() && !game.StartNewRun()) {
        state.SkipWithError(game.Failure("the game-over window did not start a new run").c_str());
        return;
      }
      const std::optional<BoardSwipe> swipe = ChooseShownChipSwipe(game, MergingBoardSwipe);
      if (!swipe || !game.PlayMove(*swipe)) {
        state.SkipWithError(game.Failure("a swipe did not play a whole move").c_str());
        return;
      }
    }
    double total = 0;
    for (double sample : samples) total += sample;
    state.SetIterationTime(total / 1e6);
  }
  std::sort(samples.begin(), samples.end());
  state.counters["frames"] = static_cast<double>(samples.size());
  state.counters["p50_us"] = FramePercentile(samples, 0.5);
  state.counters["p99_us"] = FramePercentile(samples, 0.99);
  state.counters["max_us"] = samples.back();
}
BENCHMARK(BM_CascadeFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
