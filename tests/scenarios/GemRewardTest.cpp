// Gem rewards from the player's side, after the newbie guide: in pack B a merge that makes the
// chip level the gem bar waits for opens the gem reward window once no other reward window is
// pending; the bar's gem flies into the box, the box opens (every second one of the drawn rewards
// after an ad) and the claim pays the cash. Outside pack B there is neither bar nor reward, and a
// chip that reaches the level without a merge earns nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "merge/ChipItem.h"
#include "merge/GemBar.h"
#include "merge/GemRewardRules.h"
#include "merge/MergeBoard.h"
#include "merge/UI_Game_Merge.h"
#include "merge/UI_GemReward.h"
#include "support/ChipGameTest.h"

namespace {

constexpr const char* kGemRewardWindow = "UI_GemReward";
constexpr const char* kGemBarPath = "UI_Game_Merge/Top/GemLoading";

struct BoardSwipe {
  ChipCell cell;
  const char* dir;
  int dx;
  int dy;
};

class GemRewardTest : public ChipGameTest {
 protected:
  explicit GemRewardTest(const std::string& attribution = "Non-organic")
      : ChipGameTest(attribution) {}

  // A later game on a random board, past the newbie guide and a new player's first moves, with
  // this many gem rewards shown.
  UI_Game_Merge& OpenLaterGame(int gemRewardIndex) {
    WaitForGame();
    GameData& data = *MainController::UserData();
    data.GuideStep = 5;
    data.HasReceiveSignReward = true;  // no sign-in calendar at the board
    data.FirstGetCash = true;
    data.GemRewardIndex = gemRewardIndex;
    data.NewPlayerSteps = 0;  // every fall may force a combo, as the copies below assume
    game_.Restart();
    UI_Game_Merge& window = WaitForGame();
    EventCenter::Subscribe<GemRewardMsg>(this, [this](const GemRewardMsg&) { ++gemMessages_; });
    return window;
  }

  // A swipe whose move merges a group into a chip of `level`, found by playing every swipe on a
  // copy of the rules' board with a copy of the game's random source.
  static std::optional<BoardSwipe> FindSwipeMakingLevel(const UI_Game_Merge& window, int level) {
    const BoardSwipe directions[] = {
        {{}, "right", 1, 0}, {{}, "left", -1, 0}, {{}, "up", 0, 1}, {{}, "down", 0, -1}};
    for (int y = 0; y < ChipGrid::kVisibleRows; ++y)
      for (int x = 0; x < ChipGrid::kColumns; ++x)
        for (BoardSwipe swipe : directions) {
          MergeBoard copy = window.board();
          engine::Random random = engine::Engine::Current().random();
          const MoveReport report = copy.SwapChips({x, y}, swipe.dx, swipe.dy, random, true);
          if (report.swapped && MakesLevel(report, level)) {
            swipe.cell = {x, y};
            return swipe;
          }
        }
    return std::nullopt;
  }

  static bool MakesLevel(const MoveReport& report, int level) {
    for (const MergeStep& step : report.merges)
      if (step.newLevel == level) return true;
    return false;
  }

  void SwipeToLevel(UI_Game_Merge& window, int level) {
    const std::optional<BoardSwipe> swipe = FindSwipeMakingLevel(window, level);
    ASSERT_TRUE(swipe) << "the board offers a move that makes level " << level;
    const nlohmann::json answer = ChipGameTest::Swipe(swipe->cell.x, swipe->cell.y, swipe->dir);
    EXPECT_EQ(answer["ok"], true) << answer.dump();
    ASSERT_TRUE(MakesLevel(window.lastMove(), level)) << "the move played as foreseen";
  }

  static UI_GemReward* GemWindow() {
    return dynamic_cast<UI_GemReward*>(UIManager::Instance().GetLoadedWindow(kGemRewardWindow));
  }
  bool GemWindowShown() { return game_.IsActive(kGemRewardWindow); }
  std::string Sprite(const std::string& path) {
    const nlohmann::json info = game_.session().NodeInfo(path);
    return info.value("sprite", nlohmann::json()).is_string() ? info["sprite"].get<std::string>()
                                                              : std::string();
  }
  engine::Image& BarGem(int number) {
    return *game_.session()
                .FindNode(std::string(kGemBarPath) + "/Gem" + std::to_string(number))
                ->GetComponent<engine::Image>();
  }
  engine::Vec2 BarPosition(int number) {
    return game_.session()
        .FindNode(std::string(kGemBarPath) + "/Pos" + std::to_string(number))
        ->transform()
        .position();
  }
  // Runs until the move in play has ended or a reward window it earned is up.
  void SettleMove(UI_Game_Merge& window) {
    for (int i = 0; i < 60 * 30 && !window.IsAtRest() && !GemWindowShown(); ++i) game_.Frames(1);
  }
  // Runs until the move in play has ended.
  void PlayOut(UI_Game_Merge& window) {
    for (int i = 0; i < 60 * 30 && !window.IsAtRest(); ++i) game_.Frames(1);
  }

  int gemMessages_ = 0;
};

class GemRewardPackATest : public GemRewardTest {
 protected:
  GemRewardPackATest() : GemRewardTest("Organic") {}
};

TEST_F(GemRewardTest, AMergeToTheTargetLevelOpensTheRewardWithTheBarsGemFlyingIntoTheBox) {
  UI_Game_Merge& window = OpenLaterGame(0);
  GameData& data = *MainController::UserData();
  EXPECT_TRUE(game_.IsActive(kGemBarPath)) << "pack B shows the gem bar";
  EXPECT_EQ(Sprite(std::string(kGemBarPath) + "/Gem1"), "Game/q_3");
  EXPECT_FALSE(game_.IsActive(std::string(kGemBarPath) + "/Gem1/Check"));
  EXPECT_TRUE(game_.IsActive(std::string(kGemBarPath) + "/Gem1/Box"));

  SwipeToLevel(window, GemRewardRules::TargetLevel(0));
  SettleMove(window);
  ASSERT_TRUE(GemWindowShown());
  EXPECT_GE(gemMessages_, 1);
  EXPECT_EQ(data.GemRewardIndex, 1);
  EXPECT_TRUE(MainController::GemRewardToShow);
  EXPECT_FALSE(window.IsAtRest()) << "the cascade waits for the window";
  EXPECT_TRUE(game_.IsActive(std::string(kGemBarPath) + "/Gem1/Check"))
      << "the first target is done";
  EXPECT_FALSE(game_.IsActive(std::string(kGemBarPath) + "/Gem1/Box"));
  EXPECT_EQ(BarGem(1).color(), engine::Color::White());
  EXPECT_EQ(BarGem(2).color(), GemBar::kOpenColor);

  UI_GemReward& reward = *GemWindow();
  EXPECT_EQ(reward.CashReward, 1000);
  EXPECT_FALSE(reward.NeedAd);
  EXPECT_FALSE(game_.IsActive(std::string(kGemRewardWindow) + "/Panel/BoxObj/BtOpen/AdIcon"));
  EXPECT_TRUE(game_.IsActive(std::string(kGemRewardWindow) + "/Panel/BoxObj/BtNo"));
  EXPECT_EQ(Sprite(std::string(kGemRewardWindow) + "/Panel/BoxObj/BoxTitleGem"), "Game/q_3");
  EXPECT_TRUE(game_.IsActive(std::string(kGemRewardWindow) + "/Gem")) << "the gem flies in";
  EXPECT_EQ(Sprite(std::string(kGemRewardWindow) + "/Gem"), "Game/q_3");
  game_.Advance(2.7);
  EXPECT_FALSE(game_.IsActive(std::string(kGemRewardWindow) + "/Gem"))
      << "it has turned into the box";
  EXPECT_FLOAT_EQ(game_.session()
                      .FindNode(std::string(kGemRewardWindow) + "/Panel/BoxObj")
                      ->transform()
                      .localScale()
                      .x,
                  1.f);

  game_.Tap(std::string(kGemRewardWindow) + "/Panel/BoxObj/BtOpen");
  EXPECT_FALSE(game_.IsActive(std::string(kGemRewardWindow) + "/Panel/BoxObj"));
  EXPECT_TRUE(game_.IsActive(std::string(kGemRewardWindow) + "/Panel/RewardObj"));
  game_.Advance(0.5);
  const int cash = data.Cash;
  game_.Tap(std::string(kGemRewardWindow) + "/Panel/RewardObj/BtClaim");
  EXPECT_EQ(data.Cash, cash + 1000);
  EXPECT_FALSE(MainController::GemRewardToShow);

  // The cascade goes on; a later merge of the move may make the next target, and so on.
  int shown = 1;
  for (int i = 0; i < 60 * 60 && !window.IsAtRest(); ++i) {
    game_.Frames(1);
    if (!GemWindowShown() || !MainController::GemRewardToShow) continue;
    ++shown;
    EXPECT_EQ(data.GemRewardIndex, shown);
    EXPECT_EQ(GemWindow()->CashReward, GemRewardRules::FirstReward[shown - 1]);
    game_.Advance(2.7);
    game_.Tap(std::string(kGemRewardWindow) + "/Panel/BoxObj/BtNo");
  }
  EXPECT_TRUE(window.IsAtRest()) << "the cascade has gone on to its end";
  game_.Advance(1);
  EXPECT_FALSE(GemWindowShown());
  EXPECT_EQ(data.GemRewardIndex, shown);
}

// From the fifth reward on the amounts are drawn and every second box asks for an ad.
TEST_F(GemRewardTest, DrawnRewardsCycleByFourWithAnAdOnEverySecondBox) {
  OpenLaterGame(5);
  GameData& data = *MainController::UserData();
  struct Case {
    int index;
    int windowIndex;
    bool needAd;
  };
  for (const Case c : {Case{5, 0, false}, Case{6, 1, true}, Case{7, 2, false}, Case{8, 3, true},
                       Case{9, 0, false}}) {
    data.GemRewardIndex = c.index;
    MainController::GemRewardToShow = true;
    ASSERT_NE(MainController::OpenWindow<UI_GemReward>(), nullptr);
    game_.Advance(0.5);
    UI_GemReward& reward = *GemWindow();
    EXPECT_EQ(reward.GemRewardIndex, c.windowIndex) << "index " << c.index;
    EXPECT_EQ(reward.NeedAd, c.needAd) << "index " << c.index;
    EXPECT_EQ(game_.IsActive(std::string(kGemRewardWindow) + "/Panel/BoxObj/BtOpen/AdIcon"),
              c.needAd)
        << "index " << c.index;
    EXPECT_GE(reward.CashReward, 1000) << "index " << c.index;
    EXPECT_LE(reward.CashReward, 2499) << "index " << c.index;
    EXPECT_EQ(Sprite(std::string(kGemRewardWindow) + "/Panel/BoxObj/BoxTitleGem"), "Game/q_10");
    const int cash = data.Cash;
    game_.Tap(std::string(kGemRewardWindow) + "/Panel/BoxObj/BtNo");
    EXPECT_EQ(data.Cash, cash) << "no thanks pays nothing";
    EXPECT_FALSE(MainController::GemRewardToShow);
    game_.Advance(0.5);
    EXPECT_FALSE(GemWindowShown());
  }
}

TEST_F(GemRewardTest, AnAdBoxOpensOnlyOnceTheAdHasPaid) {
  OpenLaterGame(6);
  game_.Advance(2);  // the ads have loaded
  MainController::GemRewardToShow = true;
  ASSERT_NE(MainController::OpenWindow<UI_GemReward>(), nullptr);
  game_.Advance(2.7);
  ASSERT_TRUE(GemWindow()->NeedAd);
  game_.Tap(std::string(kGemRewardWindow) + "/Panel/BoxObj/BtOpen");
  game_.Frames(2);
  EXPECT_EQ(game_.session().State()["ads"]["showing"], "rewarded");
  EXPECT_FALSE(game_.IsActive(std::string(kGemRewardWindow) + "/Panel/RewardObj"));
  game_.Advance(5.5);
  EXPECT_TRUE(game_.IsActive(std::string(kGemRewardWindow) + "/Panel/RewardObj"))
      << "revealed once paid";
  EXPECT_FALSE(game_.IsActive(std::string(kGemRewardWindow) + "/Panel/BoxObj"));
}

TEST_F(GemRewardPackATest, OutsidePackBThereIsNoBarAndAMergeToTheTargetEarnsNothing) {
  UI_Game_Merge& window = OpenLaterGame(0);
  ASSERT_FALSE(MainController::IsPackB());
  EXPECT_FALSE(game_.IsActive(kGemBarPath));
  SwipeToLevel(window, GemRewardRules::TargetLevel(0));
  PlayOut(window);
  EXPECT_TRUE(window.IsAtRest());
  EXPECT_EQ(gemMessages_, 0);
  EXPECT_FALSE(UIManager::Instance().IsLoaded(kGemRewardWindow));
  EXPECT_EQ(MainController::UserData()->GemRewardIndex, 0);
}

// Plus raises a level-1 chip to 3, the first target; the cascade after it deals new chips of
// every low level, 3 among them, from the hidden rows. Neither is a merge, so neither counts.
TEST_F(GemRewardTest, APropOrTheRefillRaisingAChipToTheTargetEarnsNothing) {
  UI_Game_Merge& window = OpenLaterGame(0);
  GameData& data = *MainController::UserData();
  data.PropPlus = 1;
  const int target = GemRewardRules::TargetLevel(0);
  std::optional<ChipCell> chosen;
  for (int y = 0; y < ChipGrid::kVisibleRows && !chosen; ++y)
    for (int x = 0; x < ChipGrid::kColumns && !chosen; ++x) {
      if (window.board().grid().Level({x, y}) != target - 2) continue;
      MergeBoard copy = window.board();
      engine::Random random = engine::Engine::Current().random();
      const PropReport report = copy.UseProp(PropSelectStatus::Plus, {x, y}, random, true);
      bool mergesToTarget = false;
      for (const MergeStep& step : report.merges) mergesToTarget |= step.newLevel == target;
      if (!mergesToTarget) chosen = ChipCell{x, y};
    }
  ASSERT_TRUE(chosen);
  game_.Tap("UI_Game_Merge/bottom/btnNode/BtAdd");
  ASSERT_EQ(window.SelectStatus(), PropSelectStatus::Plus);
  window.PlusChip(window.board().grid().ChipAt(*chosen));
  ASSERT_TRUE(window.lastProp().applied);
  EXPECT_EQ(window.lastProp().newLevel, target);
  PlayOut(window);
  ASSERT_TRUE(window.IsAtRest());
  int refilledAtTarget = 0;
  for (const MergeStep& step : window.lastProp().merges) {
    ASSERT_NE(step.newLevel, target) << "a merge to the target would count";
    for (const ChipRefill& refill : step.refills) refilledAtTarget += refill.level == target;
  }
  EXPECT_EQ(gemMessages_, 0) << refilledAtTarget << " chips dealt at the target level";
  EXPECT_FALSE(GemWindowShown());
  EXPECT_EQ(data.GemRewardIndex, 0);
}

// The gift box flag stands for a gift box window that is up. The gem reward earned meanwhile
// waits and opens once the flag is clear, once, even if a second merge asked for it again.
TEST_F(GemRewardTest, ARewardDueWhileAnotherRewardWindowIsUpOpensOnceAfterItCloses) {
  UI_Game_Merge& window = OpenLaterGame(0);
  GameData& data = *MainController::UserData();
  MainController::GiftBoxToShow = true;
  SwipeToLevel(window, GemRewardRules::TargetLevel(0));
  PlayOut(window);
  EXPECT_TRUE(window.IsAtRest()) << "nothing shows, so the cascade does not wait";
  ASSERT_GE(gemMessages_, 1);
  EventCenter::SendNew<GemRewardMsg>();  // as a second merge to the target would
  game_.Advance(1);
  EXPECT_FALSE(GemWindowShown());
  EXPECT_EQ(data.GemRewardIndex, 0);
  EXPECT_FALSE(game_.IsActive(std::string(kGemBarPath) + "/Gem1/Check"));

  MainController::GiftBoxToShow = false;
  game_.Frames(2);
  EXPECT_TRUE(GemWindowShown());
  EXPECT_EQ(data.GemRewardIndex, 1);
  EXPECT_TRUE(game_.IsActive(std::string(kGemBarPath) + "/Gem1/Check"));
  game_.Advance(3);
  game_.Tap(std::string(kGemRewardWindow) + "/Panel/BoxObj/BtNo");
  game_.Advance(2);
  EXPECT_FALSE(GemWindowShown()) << "no second reward";
  EXPECT_EQ(data.GemRewardIndex, 1);
}

// The merge's level-up is the hook a merge to level 8 runs; the bar then slides by one target.
TEST_F(GemRewardTest, FromTheThirdRewardOnTheBarSlidesByOneTarget) {
  UI_Game_Merge& window = OpenLaterGame(2);
  GameData& data = *MainController::UserData();
  EXPECT_FLOAT_EQ(game_.session()
                      .FindNode(std::string(kGemBarPath) + "/LoadingFill")
                      ->GetComponent<engine::Image>()
                      ->fillAmount(),
                  GemRewardRules::kBarFillAfterTwo);
  EXPECT_TRUE(game_.IsActive(std::string(kGemBarPath) + "/Gem2/Check"));
  EXPECT_FALSE(game_.IsActive(std::string(kGemBarPath) + "/Gem3/Check"));
  EXPECT_FLOAT_EQ(BarGem(5).alpha(), 0.f) << "the spare waits unseen";

  window.ViewAt({2, 2})->SetLevel(GemRewardRules::TargetLevel(2), true);
  game_.Frames(2);
  ASSERT_TRUE(GemWindowShown());
  EXPECT_EQ(data.GemRewardIndex, 3);
  EXPECT_EQ(Sprite(std::string(kGemRewardWindow) + "/Gem"), "Game/q_8")
      << "the reached target flies";
  game_.Advance(1.1);
  EXPECT_FLOAT_EQ(BarGem(1).alpha(), 0.f) << "the reached first target has faded out";
  const int slotOf[] = {0, -1, 1, 2, 3, 4};  // picture number -> place after the slide
  for (int number = 2; number <= 5; ++number) {
    const engine::Vec2 at = BarGem(number).transform().position();
    const engine::Vec2 place = BarPosition(slotOf[number]);
    EXPECT_NEAR(at.x, place.x, 1e-3f) << "Gem" << number;
    EXPECT_NEAR(at.y, place.y, 1e-3f) << "Gem" << number;
  }
  EXPECT_TRUE(game_.IsActive(std::string(kGemBarPath) + "/Gem3/Check")) << "level 8 is done";
  EXPECT_EQ(BarGem(3).color(), engine::Color::White());
  EXPECT_EQ(Sprite(std::string(kGemBarPath) + "/Gem5"), "Game/q_10");
  EXPECT_FLOAT_EQ(BarGem(5).transform().localScale().x, 1.f) << "the new target has grown";
  EXPECT_TRUE(game_.IsActive(std::string(kGemBarPath) + "/Gem5/Box"));
  EXPECT_EQ(BarGem(5).color(), GemBar::kOpenColor);

  // The next game's bar, built from the count alone, shows the same targets.
  game_.Restart();
  WaitForGame();
  const char* sprites[] = {"Game/q_5", "Game/q_8", "Game/q_10", "Game/q_10"};
  for (int slot = 0; slot < 4; ++slot) {
    const std::string gem = std::string(kGemBarPath) + "/Gem" + std::to_string(slot + 1);
    EXPECT_EQ(Sprite(gem), sprites[slot]) << gem;
    EXPECT_EQ(game_.IsActive(gem + "/Check"), slot < 2) << gem;
  }
}

}  // namespace
