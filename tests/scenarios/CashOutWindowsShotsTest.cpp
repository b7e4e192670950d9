// Pictures of the three redemption windows and the rules in pack B, with orders in several
// states, in English on a US device (money before the number), in Japanese on a German one and in
// Thai on a Vietnamese one (money after it). The windows' fixed texts are checked to be the
// language's own first, and every one-line text of a card to stay inside the card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cashout/CashOutTaskManager.h"
#include "cashout/UI_AmazonCashOut.h"
#include "cashout/UI_CashCashOut.h"
#include "cashout/UI_CashOutHelp.h"
#include "cashout/UI_GoldCashOut.h"
#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "support/CashOutWindowsGame.h"

namespace {

// Goes to the base Shot as its first argument for every picture, so the three devices share it.
// Only the picture's name keeps them apart.
constexpr const char* kCashOutShots = "cards";

struct CashOutShotsDevice {
  const char* language;
  const char* country;
};

class CashOutWindowsShotsTest : public CashOutWindowsGame,
                                public ::testing::WithParamInterface<CashOutShotsDevice> {
 protected:
  // gtest sets the parameter before it constructs the fixture, so GetParam() can already be read
  // here, where the base needs the language and country.
  CashOutWindowsShotsTest() : CashOutWindowsGame(GetParam().language, GetParam().country) {}

  void ExpectLocalised(const std::string& path, const char* key) {
    EXPECT_EQ(game_.Text(path), MainController::GetTextByName(key)) << path;
  }
  // Puts language and country before the name, so "cash.png" becomes "en_US_cash.png" on the first
  // device. Without them the devices would ask for the same name.
  void Shot(const std::string& name) {
    CashOutWindowsGame::Shot(
        kCashOutShots, std::string(GetParam().language) + "_" + GetParam().country + "_" + name);
  }
  // Every one-line text shown on a card lies inside the card's frame at its smallest size, and
  // the time of a running stage stands clear of its label.
  static constexpr float kCardFrame = 0.18f;  // world units
  // Needs a laid-out window, as it compares world corners; callers run a few frames first. A
  // missing list ends only this function, since a fatal gtest failure returns from the function it
  // is in and the calling test goes on.
  static void ExpectCardLinesInside(engine::GameObject& window) {
    engine::GameObject* content = window.Find("Cards/Mask/Content");
    ASSERT_NE(content, nullptr);
    for (const auto& card : content->children()) {
      if (!card->activeSelf()) continue;
      const auto corners = card->transform().GetWorldCorners();
      for (const engine::Text* text : ShownLines(*card)) {
        const Extent line = ExtentOf(*text);
        const std::string what = card->name() + ": \"" + text->text() + "\"";
        EXPECT_GE(line.left, corners[0].x + kCardFrame) << what;
        EXPECT_LE(line.right, corners[2].x - kCardFrame) << what;
      }
      engine::GameObject* label = card->Find("Running/Time/Label");
      engine::GameObject* time = card->Find("Running/Time/Num");
      // Compared only while the time is shown, so cards without a running time row are passed
      // over. The test is strict: a label that just touches its time fails.
      if (label && time && time->activeInHierarchy()) {
        EXPECT_LT(ExtentOf(*label->GetComponent<engine::Text>()).right,
                  ExtentOf(*time->GetComponent<engine::Text>()).left)
            << card->name();
      }
    }
  }
  struct Extent {
    float left;
    float right;
  };
  // Where a centred one-line text is drawn across, in world units, at its smallest size.
  static Extent ExtentOf(const engine::Text& text) {
    // Example: a rect 200 units wide that spans 4 world units gives 0.02 world units per unit. A
    // best-fit text of size 40 with minimum 20 is scaled by 0.5. With a preferred width of 300,
    // half the line is 300 * 0.5 * 0.02 / 2 = 1.5, so a centre at 1 gives -0.5 to 2.5.
    const auto corners = text.transform().GetWorldCorners();
    const float rectWidth = text.transform().rect().width;
    // A rect of zero width would divide by zero, so the object's own world scale is used there
    // instead.
    const float worldPerUnit =
        rectWidth > 0 ? (corners[2].x - corners[0].x) / rectWidth : text.transform().lossyScale().x;
    // The sizes are cast before dividing so that the fraction is kept. A text without best fit is
    // measured at its full size.
    const float sizeScale = text.bestFit() ? static_cast<float>(text.bestFitMinSize()) /
                                                 static_cast<float>(text.fontSize())
                                           : 1.f;
    const float half = text.preferredWidth() * sizeScale * worldPerUnit / 2;
    const float centre = (corners[0].x + corners[2].x) / 2;
    return {centre - half, centre + half};
  }
  // Walks the tree depth first from the children of the root; the root's own text is not looked
  // at. An inactive child is skipped with everything below it. Texts that do not overflow sideways
  // are left out, because ExtentOf takes the preferred width as one line. The pointers belong to
  // the scene and are good only while those objects live.
  static std::vector<const engine::Text*> ShownLines(const engine::GameObject& root) {
    std::vector<const engine::Text*> lines;
    for (const auto& child : root.children()) {
      if (!child->activeInHierarchy()) continue;
      const auto* text = child->GetComponent<engine::Text>();
      if (text && !text->text().empty() &&
          text->horizontalOverflow() == engine::HorizontalOverflow::kOverflow)
        lines.push_back(text);
      for (const engine::Text* below : ShownLines(*child)) lines.push_back(below);
    }
    return lines;
  }
  // Scrolls a window's card list down by `by`.
  static void ScrollCards(engine::GameObject& window, float by) {
    // The position is set, not added to: calls with 900 and then 1500 leave the list at 1500, not
    // 2400.
    if (engine::GameObject* content = window.Find("Cards/Mask/Content"))
      content->transform().SetAnchoredPosition({0, by});
  }
};

TEST_P(CashOutWindowsShotsTest, TheRedemptionWindowsAndTheRules) {
  ASSERT_TRUE(StartPastGuide());
  GameData* data = MainController::UserData();
  // Cash and Amazon are held in hundredths, so 45678 is $456.78 and 1250 is $12.50 on the US
  // device. Gold is a whole number.
  data->Cash = 45678;
  data->Amazon = 1250;
  data->Gold = 1875000;
  data->Gem = 12;
  data->GetGemTimesOutNewPlayerCash = 2;

  // Order 2 gets no SetOrder call, so this flag alone makes it a paid order that has not begun its
  // stages. It is set before the window opens, so the cards are built with it.
  CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, 2)->DeleteCash = true;
  // The last three arguments are stage, ads watched and seconds left: 5 * 3600 + 1234 is 19234
  // seconds, or 05:20:34. The review below has two days and ten minutes left, which brings the day
  // form of the time into the picture.
  SetOrder(CashOutKind::Cash, 0, CashOutTaskState::Task, 1, 4, 5 * 3600 + 1234);
  SetOrder(CashOutKind::Cash, 1, CashOutTaskState::Review, 2, 3, 2 * 86400 + 600);
  SetOrder(CashOutKind::Cash, 3, CashOutTaskState::TaskFail, 2);
  auto* cash = MainController::OpenWindow<UI_CashCashOut>();
  ASSERT_NE(cash, nullptr);
  game_.Frames(3);
  ExpectLocalised("UI_CashCashOut/Title/Text", "cash_out");
  ExpectLocalised("UI_CashCashOut/Cards/Mask/Content/Item/Bottom/Btn/Text", "cash_out");
  ExpectCardLinesInside(cash->gameObject());
  Shot("cash.png");
  ScrollCards(cash->gameObject(), 900);
  game_.Frames(1);
  Shot("cash_scrolled.png");
  ScrollCards(cash->gameObject(), 1500);
  game_.Frames(1);
  // Item3 is the card of order 3, set to TaskFail above. The note takes the place of the bottom
  // button only on a failed order, so this check depends on that state.
  ExpectLocalised("UI_CashCashOut/Cards/Mask/Content/Item3/BottomNote", "redeem_page_text8");
  Shot("cash_scrolled_end.png");

  MainController::OpenWindow<UI_CashOutHelp>();
  game_.Advance(1);
  ExpectLocalised("UI_CashOutHelp/Panel/Title", "cash_help_title");
  Shot("help.png");
  // The rules lie over the cash window, so they are closed first and given a second to go before
  // the cash window itself closes.
  MainController::UIMgr().CloseWindow("UI_CashOutHelp");
  game_.Advance(1);
  cash->CloseSelfNow();

  // Orders 0 and 2 share a state but not a stage: only a stage above 0 shows the finished line,
  // which is why it is checked on Item2.
  SetOrder(CashOutKind::Amazon, 0, CashOutTaskState::CanCashOut, 0);
  SetOrder(CashOutKind::Amazon, 1, CashOutTaskState::Task, 2, 12, 3 * 86400);
  SetOrder(CashOutKind::Amazon, 2, CashOutTaskState::CanCashOut, 1);
  auto* amazon = MainController::OpenWindow<UI_AmazonCashOut>();
  ASSERT_NE(amazon, nullptr);
  game_.Frames(3);
  ExpectLocalised("UI_AmazonCashOut/Cards/Mask/Content/Item2/Finished/Text", "redeem_page_text21");
  ExpectCardLinesInside(amazon->gameObject());
  Shot("amazon.png");
  amazon->CloseSelfNow();

  SetOrder(CashOutKind::Gold, 0, CashOutTaskState::NeedGem, 2);
  // 40000 seconds are 11:06:40, below one day, so the time is written without days.
  SetOrder(CashOutKind::Gold, 1, CashOutTaskState::Task, 2, 7, 40000);
  auto* gold = MainController::OpenWindow<UI_GoldCashOut>();
  ASSERT_NE(gold, nullptr);
  game_.Frames(2);
  // Chooses the channel at index 1, so the picture shows a strip whose choice is not the first
  // toggle.
  game_.Tap("UI_GoldCashOut/Channels/Mask/List/Toggle1");
  game_.Advance(1);  // past the tap's sparkle
  ExpectCardLinesInside(gold->gameObject());
  Shot("gold.png");
}

INSTANTIATE_TEST_SUITE_P(Devices, CashOutWindowsShotsTest,
                         ::testing::Values(CashOutShotsDevice{"en", "US"},
                                           CashOutShotsDevice{"ja", "DE"},
                                           CashOutShotsDevice{"th", "VN"}),
                         [](const auto& info) {
                           // gtest wants unique names of letters, digits and underscores, so the
                           // two codes are joined with an underscore, as in "ja_DE".
                           return std::string(info.param.language) + "_" + info.param.country;
                         });

}  // namespace
