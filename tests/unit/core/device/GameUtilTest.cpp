/*
 * Tests the general helpers of GameUtil: the weighted choice, the notch height, the user group,
 * the layout of an icon beside its text, and the pictures of rewards. Each test starts a harness
 * and sets the inputs the helper reads, such as the device, the safe area, the save data or
 * objects on the canvas. Random results are checked by counting many draws, and the layout is
 * checked only after a frame has run, because it is not applied at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/device/GameUtil.h"
#include "core/runtime/ResLoader.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/UserGroup_Record.h"
#include "core/text/LanguageManager.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "sdk/AndroidBridge.h"
#include "support/GameHarness.h"

namespace {

// Counts how often each index is chosen. The weights must not be empty: the choice would be -1,
// which is no valid position, so that case is tested by a direct call.
std::vector<int> Draws(const std::vector<int>& weights, int count) {
  std::vector<int> chosen(weights.size(), 0);
  for (int i = 0; i < count; ++i)
    ++chosen[static_cast<size_t>(GameUtil::WeightedRandomIndex(weights))];
  return chosen;
}

// The weights add up to 10, so each point is worth 2000 of the 20000 draws: 1, 3 and 6 give about
// 2000, 6000 and 12000.
TEST(GameUtilTest, WeightedChoiceFollowsTheWeights) {
  GameHarness game;
  std::vector<int> chosen = Draws({1, 0, 3, 6}, 20000);
  EXPECT_EQ(chosen[1], 0) << "a zero weight is never chosen";
  EXPECT_NEAR(chosen[0], 2000, 300);
  EXPECT_NEAR(chosen[2], 6000, 400);
  EXPECT_NEAR(chosen[3], 12000, 400);
}

// Each of these has a single possible outcome, so the counts are exact and need no allowance.
TEST(GameUtilTest, WeightedChoiceEdgeCases) {
  GameHarness game;
  EXPECT_EQ(Draws({0, 0, 0}, 50), (std::vector<int>{0, 0, 50})) << "no weight: the last index";
  EXPECT_EQ(Draws({5}, 10), std::vector<int>{10});
  EXPECT_EQ(Draws({0, 4, 0}, 30), (std::vector<int>{0, 30, 0}));
  EXPECT_EQ(GameUtil::WeightedRandomIndex({}), -1);
}

// A safe area inset of 80 is used as it is. Without one, the notch query counts only below version
// 28, which is Android 9: version 27 with a notch gives 60, while 28 and 33 give 0 even if the
// device reports a notch.
TEST(GameUtilTest, NotchHeightFromTheSafeAreaElseFromTheNotchQueryBeforeAndroidNine) {
  GameHarness game;
  auto& platform = static_cast<engine::HeadlessPlatform&>(game.session().engine().platform());
  // Kept so that the bridge can be given its own device again after the cases have replaced it.
  const AndroidBridge::Device configured = AndroidBridge::Instance().device();
  struct Case {
    float safeTop;
    int androidVersion;
    bool hasNotch;
    float notch;
  };
  for (Case c : {Case{80, 33, false, 80}, Case{0, 28, true, 0}, Case{0, 27, true, 60},
                 Case{0, 27, false, 0}, Case{0, 33, true, 0}}) {
    SCOPED_TRACE(testing::Message() << c.safeTop << " " << c.androidVersion << " " << c.hasNotch);
    platform.SetSafeArea({0, c.safeTop, 0, 0});
    AndroidBridge::Device device;
    device.androidVersion = c.androidVersion;
    device.hasNotch = c.hasNotch;
    AndroidBridge::Instance().Configure(device);
    EXPECT_FLOAT_EQ(GameUtil::NotchHeight(), c.notch);
  }
  AndroidBridge::Instance().Configure(configured);
}

// An empty group and an unknown one both fall back to the first row, A, so the caller still gets a
// row.
TEST(GameUtilTest, TheUserGroupIsThePlayersRowOrTheFirst) {
  GameHarness game;
  GameData& data = *SaveManager::Instance().Data;
  struct Case {
    const char* groupId;
    const char* expected;
  };
  for (Case c : {Case{"B", "B"}, Case{"D", "D"}, Case{"", "A"}, Case{"no such group", "A"}}) {
    SCOPED_TRACE(c.groupId);
    data.GroupId = c.groupId;
    const UserGroup_Record* row = GameUtil::GetUserGroup();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GroupId(), c.expected);
  }
}

TEST(GameUtilTest, IconAndTextAreCentredTogetherAfterTheFrame) {
  GameHarness game;
  engine::GameObject* button = UIManager::Instance().UiCanvas()->CreateChild("Button");
  button->transform().SetSizeDelta({600, 120});
  engine::GameObject* icon = button->CreateChild("Icon");
  icon->transform().SetSizeDelta({80, 80});
  icon->transform().SetLocalScale({1.5f, 1.5f});
  icon->transform().SetLocalPosition({0, 6});
  engine::GameObject* label = button->CreateChild("Text");
  label->transform().SetSizeDelta({400, 100});
  label->transform().SetLocalPosition({0, 6});
  auto* text = label->AddComponent<engine::Text>();
  text->SetFontSize(44);
  text->SetText("Watch");
  // The icon's width counts with its scale: 80 times 1.5 is 120.
  float w1 = 120, w2 = text->preferredWidth(), gap = 20;
  ASSERT_GT(w2, 0);
  // The text has to be narrower than its box of 400, or the cap would apply and the positions
  // expected below would not hold.
  ASSERT_LT(w2, 400);

  GameUtil::LayoutIconAndText(icon->transform(), *text, gap);
  EXPECT_FLOAT_EQ(icon->transform().localPosition().x, 0) << "nothing moves before the frame";
  game.Frames(1);
  // Half the width of icon, gap and text together. With a text 200 wide, for example, half is 170,
  // so the icon's centre lies at -110 and the text's at 70.
  float half = (w1 + w2 + gap) / 2;
  EXPECT_FLOAT_EQ(icon->transform().localPosition().x, w1 / 2 - half);
  EXPECT_FLOAT_EQ(label->transform().localPosition().x, half - w2 / 2);
  EXPECT_FLOAT_EQ(label->transform().localPosition().y, 6) << "heights stay";

  text->SetText("A label far too long to fit into the four hundred units of its box");
  // A hidden icon takes up neither width nor gap. The text is capped at 400, so half is 200 and
  // its centre falls at 0.
  icon->SetActive(false);
  GameUtil::LayoutIconAndText(icon->transform(), *text, gap);
  game.Frames(1);
  EXPECT_FLOAT_EQ(label->transform().localPosition().x, 0)
      << "a lone text, capped at its own width, sits in the middle";
}

// Each kind of reward has its picture in an atlas of its own kind.
TEST(GameUtilTest, RewardPicturesComeFromTheirAtlas) {
  GameHarness game;
  struct Case {
    RewardType type;
    const char* atlas;
    std::string sprite;
  };
  // The card's picture depends on the payout name of the current language, so its name is put
  // together at run time.
  const std::string paypalCard = "reward_paypal_" + LanguageManager::Instance().GetPayoutName();
  for (const Case& c : {Case{RewardType::Gem, "AFixCashout", "reward_Gem"},
                        Case{RewardType::Gold, "Common", "reward_Gold"},
                        Case{RewardType::Macbook, "AFixGiveawaysReward", "reward_Macbook"},
                        Case{RewardType::CashCard, "AFixCashoutCards", paypalCard}}) {
    SCOPED_TRACE(c.sprite);
    const engine::Sprite* sprite = GameUtil::GetRewardSprite(c.type);
    ASSERT_NE(sprite, nullptr);
    // Compares pointers: the helper has to return the very sprite that the loader gives for this
    // atlas and name, not merely a similar one.
    EXPECT_EQ(sprite, ResLoader::Instance().GetSprite(c.atlas, c.sprite));
  }
}

}  // namespace
