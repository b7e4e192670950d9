#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cashout/CashOutKind.h"
#include "cashout/CashOutTaskState.h"
#include "support/GameHarness.h"
#include "support/StandInWindows.h"
#include "support/TempDir.h"

struct CashOutTaskData;

namespace cashout_windows {

// Stands in for the order window: notes what it was opened with.
class UI_CashOutAnyState : public standin::StandIn {};

}  // namespace cashout_windows

// A game in pack B, past the guide and its first popups, on a device of a language and a country,
// for the redemption windows' scenarios. A tapped card opens the stand-in order window.
class CashOutWindowsGame : public ::testing::Test {
 protected:
  CashOutWindowsGame(const std::string& language, const std::string& country);

  // Runs the loading screen and starts the game again past the guide; answers whether pack B is
  // on.
  bool StartPastGuide();
  // The order `index` of `kind` put into `state` at `stage`, with `ads` counted and a deadline
  // `secondsLeft` from now; the open window hears of it as of any change.
  CashOutTaskData& SetOrder(CashOutKind kind, int index, CashOutTaskState state, int stage = 0,
                            int ads = 0, int secondsLeft = 3600);
  // The toasts on screen, oldest first.
  static std::vector<std::string> Tips();
  // A screenshot into the pictures folder `folder` (ShotsFolder), when pictures are wanted.
  void Shot(const std::string& folder, const std::string& name);

  // A folder with the stand-in order window's template, written before the game starts.
  struct StandInAssets {
    StandInAssets();
    TempDir dir;
  };

  StandInAssets assets_;
  GameHarness game_;
};
