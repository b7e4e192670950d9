/*
 * Runs a headless game session on its own temporary folder with a fixed seed and start time, past
 * the loading screen, for benchmarks to step, time and clear of popups. The session may be null
 * after a failed start, so callers check ready() before the other methods.
 */
#include "HeadlessBenchGame.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>

#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/windows/UILayer.h"
#include "core/windows/UIManager.h"
#include "core/windows/UIView.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "merge/NewbieGuide.h"

namespace fs = std::filesystem;

// The process id in the folder name keeps benchmarks running at the same time off each other's
// saves.
HeadlessBenchGame::HeadlessBenchGame(bool packB)
    : data_dir_(fs::temp_directory_path() /
                ("chipmerge-reward-bench-" + std::to_string(getpid()))) {
  engine::Log::SetConsoleEnabled(false);
  GameOptions options;
  options.headless = true;
  options.data_dir = data_dir_;
  options.seed = 1;
  options.now = engine::DateTime::FromFields(2027, 1, 1, 9, 0, 0);
  options.language = "en";
  options.country = "US";
  if (packB) {
    options.sdk.attribution.status = "Non-organic";
    options.sdk.attribution.delaySeconds = 0.5;
  } else {
    options.sdk.attribution.status.reset();
  }
  session_ = GameSession::Start(options);
  if (!session_) return;
  if (GameData* data = MainController::UserData()) {
    data->GuideStep = NewbieGuide::kDoneStep;
    data->HasReceiveSignReward = true;
  }
  UIManager& ui = UIManager::Instance();
  for (int i = 0; i < kWaitFrames && !ui.IsLoaded("UI_Game_Merge"); ++i) session_->Frames(1);
  session_->Advance(2);
  // A session that settled in the other pack counts as not ready.
  ready_ = ui.IsLoaded("UI_Game_Merge") && MainController::IsPackB() == packB;
}

HeadlessBenchGame::~HeadlessBenchGame() {
  // The session ends before its data folder is removed.
  session_.reset();
  engine::Log::SetConsoleEnabled(true);
  std::error_code ec;
  fs::remove_all(data_dir_, ec);
}

void HeadlessBenchGame::Frames(int n) {
  session_->Frames(n);
}

double HeadlessBenchGame::TimedFrame() {
  const auto start = std::chrono::steady_clock::now();
  session_->Frames(1);
  // Building the draw list is part of the timed frame; DoNotOptimize keeps its result from being
  // discarded.
  benchmark::DoNotOptimize(session_->engine().BuildDrawList().vertices().data());
  const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

void HeadlessBenchGame::ClosePopups(const std::string& kept) {
  UIManager& ui = UIManager::Instance();
  for (;;) {
    // Closing changes the stacks, so they are fetched again for each popup, topmost first.
    const auto stacks = ui.LayerStacks();
    const auto popups = stacks.find(UILayer::PopupLayer);
    if (popups == stacks.end() || popups->second.empty()) break;
    UIView* top = popups->second.back();
    // The kept window is closed as well, but with false for the second argument, so it stays
    // loaded for reopening.
    ui.CloseWindowNow(top, top->className() != kept);
  }
  session_->Frames(1);
}

double FramePercentile(const std::vector<double>& sorted, double fraction) {
  // Needs a non-empty, ascending list; the index rounds down, so 5000 samples at 0.99 give 4949.01
  // and so sorted[4949].
  const size_t at = static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1));
  return sorted[at];
}
