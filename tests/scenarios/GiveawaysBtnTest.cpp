// The giveaways button on the chip game screen's bottom bar: its icon turning through the prizes,
// the dot that tells a token is waiting, the tap that opens the giveaways page, and pack A, which
// has no button at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/save/GameData.h"
#include "engine/anim/TweenManager.h"
#include "engine/base/VirtualClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "merge/GiveawaysBtn.h"
#include "merge/UI_Game_Merge.h"
#include "support/ChipGameTest.h"

namespace {

constexpr const char* kGiveawaysBtnPath = "UI_Game_Merge/bottom/btnNode/cashOut";
constexpr const char* kGiveawaysBtnShotDir = "giveaways-btn-shots";
constexpr double kGiveawaysBtnFrame = engine::VirtualClock::kDefaultStep;

class GiveawaysBtnTest : public ChipGameTest {
 protected:
  explicit GiveawaysBtnTest(const std::string& attribution = "Non-organic")
      : ChipGameTest(attribution) {}

  UI_Game_Merge& OpenLaterGame() {
    GameData& data = *MainController::UserData();
    data.GuideStep = 5;
    data.NewPlayerSteps = 0;
    data.HasReceiveSignReward = true;  // else the board opens the sign-in calendar
    return WaitForGame();
  }

  static engine::GameObject& Button(UI_Game_Merge& window) {
    return *window.gameObject().Find("bottom/btnNode/cashOut");
  }
  static engine::Image& Icon(UI_Game_Merge& window) {
    return *Button(window).Find("Icon")->GetComponent<engine::Image>();
  }
  static std::string IconName(const engine::Sprite* sprite) {
    for (RewardType prize : GiveawaysBtn::drawPhoneButtonIconOrder) {
      const std::string name = std::string("icon_") + std::string(EnumName(prize));
      if (sprite == ResLoader::Instance().GetSprite("GiveawaysBtn", name)) return name;
    }
    return "other";
  }
  bool DotShown() { return game_.IsActive(std::string(kGiveawaysBtnPath) + "/imgDot"); }
};

class GiveawaysBtnPackATest : public GiveawaysBtnTest {
 protected:
  GiveawaysBtnPackATest() : GiveawaysBtnTest("Organic") {}
};

// Each icon rests a second, shrinks away in a quarter second, comes back as the next prize in
// 0.15 s, and after the last prize the first comes round again.
TEST_F(GiveawaysBtnTest, TheIconTurnsThroughThePrizesInOrderAndStartsOverAfterTheLast) {
  UI_Game_Merge& window = OpenLaterGame();
  engine::Image& icon = Icon(window);
  std::vector<std::string> shown = {IconName(icon.sprite())};
  std::vector<double> changedAt;
  const engine::Sprite* last = icon.sprite();
  for (double t = 0; t < 11 * 1.4 + 0.7; t += kGiveawaysBtnFrame) {
    game_.Frames(1);
    if (icon.sprite() == last) continue;
    last = icon.sprite();
    shown.push_back(IconName(last));
    changedAt.push_back(t);
    EXPECT_LT(icon.transform().localScale().x, 0.5f) << "the icon changes while shrunk away";
  }
  const std::vector<std::string> expected = {"icon_ChanelLipstick",
                                             "icon_DysonHairDryer",
                                             "icon_GucciPerfume",
                                             "icon_iPad",
                                             "icon_LV_Bag",
                                             "icon_Macbook",
                                             "icon_PhilipsCoffeeMachine",
                                             "icon_SamsungPhone",
                                             "icon_SonyTV",
                                             "icon_Switch",
                                             "icon_ChanelLipstick",
                                             "icon_DysonHairDryer"};
  EXPECT_EQ(shown, expected);
  for (size_t i = 1; i < changedAt.size(); ++i)
    EXPECT_NEAR(changedAt[i] - changedAt[i - 1], 1.4, 2 * kGiveawaysBtnFrame) << i;
  EXPECT_EQ(Button(window).GetComponent<GiveawaysBtn>()->iconIndex(), 1);
  // Most of the way through a rest, the icon is back at full size.
  EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1.f);
}

// The dot follows the token count each time the count announces a change.
TEST_F(GiveawaysBtnTest, TheDotFollowsTheTokensOnEveryTokenMessage) {
  OpenLaterGame();
  EXPECT_TRUE(DotShown()) << "a new player starts with a token";
  struct Case {
    int tokens;
    bool dot;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{0, false}, Case{2, true}}) {
    MainController::UserData()->GiveawaysToken = c.tokens;
    EventCenter::SendNew<GiveawaysTokenChangedMsg>();
    game_.Frames(1);
    EXPECT_EQ(DotShown(), c.dot) << c.tokens << " tokens";
  }
}

TEST_F(GiveawaysBtnTest, ADestroyedButtonNoLongerListensForTokens) {
  UI_Game_Merge& window = OpenLaterGame();
  const size_t listeners = EventCenter::HandlerCount<GiveawaysTokenChangedMsg>();
  engine::GameObject::Destroy(Button(window).GetComponent<GiveawaysBtn>());
  game_.Frames(1);
  EXPECT_EQ(EventCenter::HandlerCount<GiveawaysTokenChangedMsg>(), listeners - 1);
  EventCenter::SendNew<GiveawaysTokenChangedMsg>();
  game_.Frames(1);
}

TEST_F(GiveawaysBtnTest, ATapOpensTheGiveawaysPage) {
  OpenLaterGame();
  ASSERT_FALSE(game_.IsActive("UI_Giveaways"));
  game_.Tap(kGiveawaysBtnPath);
  game_.Frames(1);
  EXPECT_TRUE(game_.IsActive("UI_Giveaways"));
}

TEST_F(GiveawaysBtnTest, TheBottomBarShowsThePrizeIconAndTheDot) {
  UI_Game_Merge& window = OpenLaterGame();
  game_.Advance(3 * 1.4);
  ASSERT_EQ(IconName(Icon(window).sprite()), "icon_iPad");
  ASSERT_TRUE(DotShown());
  Shot(kGiveawaysBtnShotDir, "giveaways_btn_pack_b.png");
}

// Pack A hides the button before it does anything else: no dot, no turning icon, no listener.
TEST_F(GiveawaysBtnPackATest, PackAHasNoGiveawaysButton) {
  UI_Game_Merge& window = OpenLaterGame();
  ASSERT_FALSE(MainController::IsPackB());
  EXPECT_FALSE(game_.IsActive(kGiveawaysBtnPath));
  const GiveawaysBtn* button = Button(window).GetComponent<GiveawaysBtn>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->iconIndex(), -1);
  EXPECT_FALSE(engine::Tweens().IsTweening(button));
  EXPECT_EQ(EventCenter::HandlerCount<GiveawaysTokenChangedMsg>(), 0u);
}

}  // namespace
