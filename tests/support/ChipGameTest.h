#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameHarness.h"

class UI_Game_Merge;
struct MoveReport;

// The base of the chip game's scenarios: a whole game whose attribution service answers after
// half a second (organic or not, which decides pack B), in a language, on a screen of a size, and
// the steps they share.
class ChipGameTest : public ::testing::Test {
 protected:
  // `extraAssetRoots` are searched before the game's own assets (a test's own templates).
  explicit ChipGameTest(const std::string& attribution = "Organic",
                        const std::string& language = "en", int width = 540, int height = 960,
                        std::vector<std::filesystem::path> extraAssetRoots = {});

  // Runs the loading screen to its end; the game window it hands over to.
  UI_Game_Merge& WaitForGame();
  // One driver command to the session running now (a restart makes a new one).
  nlohmann::json Send(const nlohmann::json& command);
  nlohmann::json Swipe(int col, int row, const char* dir);
  nlohmann::json Board();
  // Swipes the first chip of the visible rows, right or up, whose move the rules (tried on a copy
  // of the board) play as `wanted` says; false when no swipe is wanted or the driver refuses it.
  bool SwipeFirstWanted(UI_Game_Merge& window,
                        const std::function<bool(const MoveReport&)>& wanted);
  // A screenshot into the pictures folder `folder` (ShotsFolder), when pictures are wanted.
  void Shot(const std::string& folder, const std::string& name);
  // Plays the move in play to its end. In pack B a merge to the gem bar's next target opens the
  // gem reward, which holds the cascade while it is up: each is declined once its gem has flown
  // into the box.
  void PlayOutDecliningGemRewards(UI_Game_Merge& window);

  GameHarness game_;
};
