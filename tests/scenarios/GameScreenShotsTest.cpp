// The game screen as players see it, in English, Japanese, Hindi and Thai: at rest in both packs,
// with keys held and gem targets reached, during a cascade with its combo banner, during a prop
// selection and at game over; and on a tall phone and a tablet. Each screen is checked (the parts
// of its pack shown or hidden, the bars off the board and the ad banner, every label in the
// language and fitting its rect) and kept as a picture in build/<dir>/test-output/game-screen/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "merge/ChipItem.h"
#include "merge/GameController.h"
#include "merge/PropRules.h"
#include "merge/UI_Game_Merge.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/ChipGameTest.h"

namespace {

constexpr const char* kGameScreen = "UI_Game_Merge";
constexpr const char* kGameBoard = "UI_Game_Merge/center/GameCore";
constexpr const char* kGameBars[] = {"UI_Game_Merge/Top", "UI_Game_Merge/bottom"};
constexpr const char* kAdBanner = "AdNetworkCanvas/AdBanner";
// What narrow phones see of the 1080 reference width.
constexpr float kPhoneVisibleWidth = 886.f;

// The parts that only pack B shows.
constexpr const char* kPackBOnlyParts[] = {
    "Top/Panel/Cash", "Top/Panel/Amazon",    "Top/Panel/Cash/paypal", "Top/Panel/Gold/iconA",
    "Top/GemLoading", "bottom/btnNode/shop", "bottom/btnNode/cashOut"};
// Labels both packs show, and those of pack B alone.
constexpr const char* kBarLabels[] = {"bottom/btnNode/item/num", "bottom/btnNode/BtAdd/num",
                                      "bottom/btnNode/BtDelete/num", "bottom/btnNode/fbBtn/num"};
constexpr const char* kPackBBarLabels[] = {"Top/Panel/Cash/Image/Text",
                                           "bottom/btnNode/cashOut/num", "bottom/btnNode/shop/num"};

struct CanvasBox {
  float x0, y0, x1, y1;
  bool Overlaps(const CanvasBox& o) const {
    return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
};

std::string GamePart(const std::string& part) {
  return std::string(kGameScreen) + "/" + part;
}

class GameScreenTest : public ChipGameTest {
 protected:
  GameScreenTest(const char* attribution, const std::string& language, int width = 540,
                 int height = 960)
      : ChipGameTest(attribution, language, width, height), language_(language) {}

  // The node's box on the screen, in canvas units; the ad network's canvas has the game's scale.
  CanvasBox CanvasRect(const engine::GameObject& node) {
    GameSession& session = game_.session();
    const engine::GameObject* root = &node;
    while (root->parent()) root = root->parent();
    engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
    if (!canvas) canvas = session.engine().RootCanvases().front();
    CanvasBox r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vec2& corner : node.transform().GetWorldCorners()) {
      const engine::Vec2 p = session.PixelToCanvas(canvas->WorldToScreen(corner));
      r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
    }
    return r;
  }

  // A missing part fails the test; the canvas stands in for it so that the other checks go on.
  engine::GameObject& Node(const std::string& path) {
    engine::GameObject* node = game_.session().FindNode(path);
    EXPECT_NE(node, nullptr) << path;
    return node ? *node : game_.session().engine().RootCanvases().front()->gameObject();
  }

  static std::vector<engine::GameObject*> ShownBelow(engine::GameObject& root) {
    std::vector<engine::GameObject*> shown;
    std::vector<engine::GameObject*> open{&root};
    while (!open.empty()) {
      engine::GameObject* node = open.back();
      open.pop_back();
      if (!node->activeSelf()) continue;
      shown.push_back(node);
      for (const auto& child : node->children()) open.push_back(child.get());
    }
    return shown;
  }

  // Nothing the bars draw lies over the board, and every label and button of theirs lies in the
  // middle of the screen that narrow phones see. The turning lights are round glows whose
  // transparent corners sweep further out.
  void ExpectBarsClearOfTheBoard() {
    const CanvasBox board = CanvasRect(Node(kGameBoard));
    const float middle = (CanvasRect(Node(kGameScreen)).x0 + CanvasRect(Node(kGameScreen)).x1) / 2;
    for (const char* bar : kGameBars)
      for (engine::GameObject* node : ShownBelow(Node(bar))) {
        if (node->name() == "ImageL" || !node->GetComponent<engine::Graphic>()) continue;
        const CanvasBox r = CanvasRect(*node);
        EXPECT_FALSE(r.Overlaps(board)) << node->name() << " of " << bar << " over the board";
        if (node->GetComponent<engine::Text>() || node->GetComponent<engine::Selectable>()) {
          EXPECT_GE(r.x0, middle - kPhoneVisibleWidth / 2) << node->name() << " of " << bar;
          EXPECT_LE(r.x1, middle + kPhoneVisibleWidth / 2) << node->name() << " of " << bar;
        }
      }
  }

  // The ad banner is up at the foot of the screen, and nothing the bars or the board draw lies
  // under it: every button of theirs takes its own taps.
  void ExpectClearOfTheBanner() {
    ASSERT_TRUE(SdkServices::Current().ads().bannerVisible()) << "the game window asks for it";
    const CanvasBox banner = CanvasRect(Node(kAdBanner));
    std::vector<engine::GameObject*> drawn = ShownBelow(Node(kGameBoard));
    for (const char* bar : kGameBars)
      for (engine::GameObject* node : ShownBelow(Node(bar))) drawn.push_back(node);
    for (engine::GameObject* node : drawn) {
      if (!node->GetComponent<engine::Graphic>()) continue;
      EXPECT_FALSE(CanvasRect(*node).Overlaps(banner)) << node->name() << " under the banner";
    }
  }

  // A one-line label fits its rect: at its smallest best-fit size when it has one.
  static void ExpectFits(const engine::Text& text, const std::string& what) {
    const float width = text.transform().rect().width;
    const float scale = text.bestFit() ? static_cast<float>(text.bestFitMinSize()) /
                                             static_cast<float>(text.fontSize())
                                       : 1.f;
    EXPECT_LE(text.preferredWidth() * scale, width + 0.5f) << what << ": \"" << text.text() << "\"";
  }

  // Every label shown under `root` has a text that fits.
  void ExpectLabelsFit(const std::string& root) {
    for (engine::GameObject* node : ShownBelow(Node(root)))
      if (auto* text = node->GetComponent<engine::Text>()) ExpectFits(*text, node->name());
  }

  void ExpectLabelsShown(const std::vector<const char*>& parts) {
    for (const char* part : parts) {
      EXPECT_TRUE(game_.IsActive(GamePart(part))) << part;
      EXPECT_FALSE(game_.Text(GamePart(part)).empty()) << part << " in " << language_;
    }
  }

  void Shot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(TEST_OUTPUT_DIR) / "game-screen";
    ChipGameTest::Shot(dir.string(), name + "_" + language_ + ".png");
  }

  // A later game on a random board, past the newbie guide.
  UI_Game_Merge& OpenLaterGame() {
    WaitForGame();
    MainController::UserData()->GuideStep = 5;
    game_.Restart();
    UI_Game_Merge& window = WaitForGame();
    game_.Advance(0.5);
    return window;
  }

  // The first swipe that the rules say ends with at least `merges` merges, or at most `merges`
  // when `atMost`; false when the board has none.
  bool SwipeMerging(UI_Game_Merge& window, size_t merges, bool atMost) {
    return SwipeFirstWanted(window, [merges, atMost](const MoveReport& report) {
      return atMost ? report.merges.size() <= merges : report.merges.size() >= merges;
    });
  }

  void Settle(UI_Game_Merge& window) {
    for (int i = 0; i < 600 && !window.IsAtRest(); ++i) game_.Frames(1);
  }

  std::string language_;
};

class GameScreenPackATest : public GameScreenTest,
                            public ::testing::WithParamInterface<const char*> {
 protected:
  GameScreenPackATest() : GameScreenTest("Organic", GetParam()) {}
};

class GameScreenPackBTest : public GameScreenTest,
                            public ::testing::WithParamInterface<const char*> {
 protected:
  GameScreenPackBTest() : GameScreenTest("Non-organic", GetParam()) {}
};

TEST_P(GameScreenPackATest, AtRestTheScreenShowsNoCashPartsAndTheBarsClearTheBoard) {
  UI_Game_Merge& window = OpenLaterGame();
  ASSERT_FALSE(MainController::IsPackB());
  for (const char* part : kPackBOnlyParts) EXPECT_FALSE(game_.IsActive(GamePart(part))) << part;
  EXPECT_FLOAT_EQ(window.gameObject().Find("center")->transform().localPosition().y,
                  UI_Game_Merge::kCenterYPackA);
  ExpectLabelsShown({std::begin(kBarLabels), std::end(kBarLabels)});
  for (const char* bar : kGameBars) ExpectLabelsFit(bar);
  ExpectBarsClearOfTheBoard();
  ExpectClearOfTheBanner();
  Shot("rest_pack_a");
}

TEST_P(GameScreenPackBTest, AtRestTheScreenShowsTheCashPartsAndTheBarsClearTheLoweredBoard) {
  UI_Game_Merge& window = OpenLaterGame();
  ASSERT_TRUE(MainController::IsPackB());
  for (const char* part : kPackBOnlyParts) EXPECT_TRUE(game_.IsActive(GamePart(part))) << part;
  EXPECT_FLOAT_EQ(window.gameObject().Find("center")->transform().localPosition().y,
                  UI_Game_Merge::kCenterYPackB);
  ExpectLabelsShown({std::begin(kBarLabels), std::end(kBarLabels)});
  ExpectLabelsShown({std::begin(kPackBBarLabels), std::end(kPackBBarLabels)});
  for (const char* bar : kGameBars) ExpectLabelsFit(bar);
  ExpectBarsClearOfTheBoard();
  ExpectClearOfTheBanner();
  Shot("rest_pack_b");
}

// Gold of five digits: its number shrinks to fit a rect that ends before the cash-out mark.
TEST_P(GameScreenPackBTest, ALongGoldNumberEndsBeforeTheCashOutMark) {
  WaitForGame();
  MainController::UserData()->Gold = 12340;
  OpenLaterGame();
  engine::GameObject& number = Node(GamePart("Top/Panel/Gold/num"));
  ASSERT_TRUE(game_.IsActive(GamePart("Top/Panel/Gold/iconA")));
  EXPECT_LE(CanvasRect(number).x1, CanvasRect(Node(GamePart("Top/Panel/Gold/iconA"))).x0);
  const engine::Text* text = number.GetComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->text().find("340"), std::string::npos) << text->text();
  ExpectFits(*text, "gold");
  Shot("gold_12340_pack_b");
}

// Two keys held and two gem rewards taken: the first two key slots hold a key, and the first two
// gem targets are ticked while the others wait on their chests.
TEST_P(GameScreenPackBTest, HeldKeysAndReachedGemTargetsShowInTheirSlots) {
  WaitForGame();
  GameData& data = *MainController::UserData();
  data.Key = 2;
  data.GemRewardIndex = 2;
  OpenLaterGame();
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_EQ(game_.IsActive(GamePart("Top/score/key/imgKey" + std::to_string(slot) + "/imgKeyS")),
              slot < 2)
        << "key slot " << slot;
  for (int gem = 1; gem <= 4; ++gem) {
    const std::string target = "Top/GemLoading/Gem" + std::to_string(gem);
    EXPECT_EQ(game_.IsActive(GamePart(target + "/Check")), gem <= 2) << target;
    EXPECT_EQ(game_.IsActive(GamePart(target + "/Box")), gem > 2) << target;
  }
  ExpectBarsClearOfTheBoard();
  Shot("keys_and_gems_pack_b");
}

// A swipe that the rules say merges twice or more on the board of a later game.
TEST_P(GameScreenPackATest, ACascadeOfSeveralMergesEndsUnderItsComboBanner) {
  UI_Game_Merge& window = OpenLaterGame();
  ASSERT_TRUE(SwipeMerging(window, 2, false)) << "no swipe of two merges on this board";
  game_.Frames(12);
  EXPECT_FALSE(window.IsAtRest());
  Shot("cascade");
  Settle(window);
  ASSERT_GE(window.lastMove().merges.size(), 2u);
  game_.Advance(0.6);
  const std::string banner = "UI_Game_Merge/center/ItemBlock/textGood";
  ASSERT_TRUE(game_.IsActive(banner));
  EXPECT_FALSE(game_.Text(banner).empty());
  const CanvasBox shown = CanvasRect(Node("UI_Game_Merge/center/ItemBlock"));
  const CanvasBox screen = CanvasRect(Node(kGameScreen));
  EXPECT_GE(shown.x0, screen.x0);
  EXPECT_LE(shown.x1, screen.x1);
  ExpectBarsClearOfTheBoard();
  Shot("combo");
}

TEST_P(GameScreenPackATest, AHammerSelectionMarksEveryChipAndVeilsItsButton) {
  UI_Game_Merge& window = OpenLaterGame();
  game_.Tap("UI_Game_Merge/bottom/btnNode/item");
  game_.Advance(0.15);
  ASSERT_EQ(window.SelectStatus(), PropSelectStatus::Bome);
  EXPECT_TRUE(game_.IsActive("UI_Game_Merge/bottom/btnNode/item/Cancel"));
  for (int y = 0; y < ChipGrid::kVisibleRows; ++y)
    for (int x = 0; x < ChipGrid::kColumns; ++x) {
      ChipItem* view = window.ViewAt({x, y});
      ASSERT_NE(view, nullptr);
      EXPECT_TRUE(view->gameObject().Find("BomeObj")->activeInHierarchy()) << x << "," << y;
    }
  ExpectLabelsFit("UI_Game_Merge/bottom");
  Shot("hammer_selection");
}

// Five swipes that merge nothing end the run.
TEST_P(GameScreenPackATest, GameOverShowsTheRunsResultInTheLanguage) {
  UI_Game_Merge& window = OpenLaterGame();
  for (int move = 0; move < 5 && !GameController::Instance().isFail; ++move) {
    ASSERT_TRUE(SwipeMerging(window, 0, true)) << "no swipe without a merge, move " << move;
    Settle(window);
  }
  game_.Advance(0.8);
  ASSERT_TRUE(GameController::Instance().isFail);
  ASSERT_TRUE(UIManager::Instance().IsLoaded("UI_GameOver"));
  for (const char* part : {"base/textScore", "base/textTips", "base/btnOpen/Text"})
    EXPECT_FALSE(game_.Text(std::string("UI_GameOver/") + part).empty()) << part;
  ExpectLabelsFit("UI_GameOver");
  Shot("game_over");
}

INSTANTIATE_TEST_SUITE_P(Languages, GameScreenPackATest, ::testing::Values("en", "ja", "hi", "th"),
                         [](const auto& info) { return std::string(info.param); });
INSTANTIATE_TEST_SUITE_P(Languages, GameScreenPackBTest, ::testing::Values("en", "ja", "hi", "th"),
                         [](const auto& info) { return std::string(info.param); });

// Tall phones and a tablet: the canvas grows in one direction, the bars stay off the board.
struct ScreenCase {
  int width;
  int height;
  const char* attribution;
  const char* language = "en";
};

class GameScreenSizeTest : public GameScreenTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  GameScreenSizeTest()
      : GameScreenTest(GetParam().attribution, GetParam().language, GetParam().width,
                       GetParam().height) {}
};

TEST_P(GameScreenSizeTest, TheBarsClearTheBoardAndTheBannerAndStayOnTheScreen) {
  OpenLaterGame();
  ExpectBarsClearOfTheBoard();
  ExpectClearOfTheBanner();
  const CanvasBox screen = CanvasRect(Node(kGameScreen));
  for (const char* bar : kGameBars) {
    const CanvasBox r = CanvasRect(Node(bar));
    EXPECT_GE(r.y0, screen.y0 - 0.5f) << bar;
    EXPECT_LE(r.y1, screen.y1 + 0.5f) << bar;
  }
  const ScreenCase s = GetParam();
  Shot(std::to_string(s.width) + "x" + std::to_string(s.height) + "_" +
       (std::string(s.attribution) == "Organic" ? "pack_a" : "pack_b"));
}

INSTANTIATE_TEST_SUITE_P(Screens, GameScreenSizeTest,
                         ::testing::Values(ScreenCase{1080, 1920, "Non-organic"},
                                           ScreenCase{1080, 2400, "Organic"},
                                           ScreenCase{1080, 2400, "Non-organic"},
                                           ScreenCase{1080, 2400, "Organic", "th"},
                                           ScreenCase{1080, 2400, "Non-organic", "th"},
                                           ScreenCase{1200, 1600, "Organic"},
                                           ScreenCase{1200, 1600, "Non-organic"}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height) +
                                  (std::string(info.param.attribution) == "Organic" ? "A" : "B") +
                                  "_" + info.param.language;
                         });

}  // namespace
