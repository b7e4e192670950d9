#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/effects/TipsManager.h"
#include "core/save/GameData.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "monetisation/AdManager.h"
#include "monetisation/GameSet.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/GameHarness.h"
#include "support/ShownToasts.h"

// The whole game with its ads initialised and loaded, in pack B (through the test panel's A/B
// flag) with a chip of level 7 seen, for the player group "A" (two opportunities skipped after a
// rewarded request).
class AdTestGame : public ::testing::Test {
 protected:
  void Start(SdkSettings::Ads ads = {}, bool packB = true) {
    GameOptions options = GameHarness::Defaults();
    options.sdk.ads = ads;
    game_.reset();
    game_ = std::make_unique<GameHarness>(options);
    GameSet::SetIsTestMode(true);
    GameSet::SetIsABTestMode(packB);
    GameData& data = *MainController::UserData();
    data.ShowIV = true;
    data.GroupId = "A";
    game_->Advance(ads.loadSeconds + 0.2);
    log_since_ = NextLogIndex();
  }

  GameHarness& game() { return *game_; }
  engine::Engine& engine() { return game_->session().engine(); }
  AdNetwork& network() { return SdkServices::Current().ads(); }
  GameData& data() { return *MainController::UserData(); }

  static int64_t NextLogIndex() {
    auto lines = engine::Log::LinesSince(0);
    return lines.empty() ? 0 : lines.back().index + 1;
  }
  // Log lines written since the last look.
  std::vector<std::string> NewLogLines() {
    std::vector<std::string> texts;
    for (const auto& line : engine::Log::LinesSince(log_since_)) texts.push_back(line.text);
    log_since_ = NextLogIndex();
    return texts;
  }
  bool Logged(const std::string& text) {
    for (const std::string& line : NewLogLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  // Names of the statistics events sent since `since` (an index of the sent-events log).
  std::vector<std::string> StatisticsSince(int64_t since) {
    std::vector<std::string> names;
    for (const auto& e : SdkServices::Current().sentEvents().Since(since))
      if (e.kind == ServiceEventLog::Kind::kStatistics) names.push_back(e.name);
    return names;
  }
  int64_t NextEventIndex() { return SdkServices::Current().sentEvents().entries().size(); }
  // The texts of the toasts on screen.
  std::vector<std::string> Tips() { return ShownToasts(); }

  std::unique_ptr<GameHarness> game_;
  int64_t log_since_ = 0;
};
