// Pictures of the claim popups in English and Thai, each with its texts checked to be the
// language's own before it is taken: the gold reel before and after its spin, the prize fragment
// offer and its flight into the counter, and the key offers for an ad and for free.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "rewards/UI_GetReward.h"
#include "rewards/UI_MultiplicityReward.h"
#include "support/ChipGameTest.h"

namespace {

// Every test goes the same way: start past the guide, open a reward window through GameUtil,
// advance the game's clock so the popup can come up, compare its texts with the language table,
// then take the picture. The language is the test parameter; it goes to the game at construction
// and again into each picture's name, so that one language's pictures do not replace another's.
// Where a picture needs a later state, the test fetches the loaded window and calls its method
// directly instead of tapping.
constexpr const char* kClaimShots = "claim-popup-shots";

class ClaimPopupsShotsTest : public ChipGameTest,
                             public ::testing::WithParamInterface<const char*> {
 protected:
  ClaimPopupsShotsTest() : ChipGameTest("Non-organic", GetParam()) {}

  // The save can be changed only once a game is loaded, hence the wait before the writes. The
  // restart then brings the board up with those fields already set.
  void StartPastTheGuide() {
    WaitForGame();
    GameData* data = MainController::UserData();
    data->GuideStep = 5;
    data->FirstGetCash = true;
    data->GemRewardIndex = 5;
    game_.Restart();
    WaitForGame();
    game_.Advance(2);
  }
  void ExpectLocalised(const std::string& path, const char* key,
                       const std::vector<std::string>& params = {}) {
    EXPECT_EQ(game_.Text(path), MainController::GetTextByName(key, params)) << path;
  }
  void Shot(const std::string& name) {
    ChipGameTest::Shot(kClaimShots, std::string(GetParam()) + "_" + name);
  }
  // Null when the window found is not a T, so the tests assert on the result before calling it.
  template <class T>
  T* Loaded(const std::string& name) {
    return dynamic_cast<T*>(UIManager::Instance().GetLoadedWindow(name));
  }
};

TEST_P(ClaimPopupsShotsTest, TheGoldReelBeforeAndAfterItsSpin) {
  StartPastTheGuide();
  GameUtil::OpenRewardWindow(RewardType::Gold, 350, RewardSource::DrawBox, 4, {2, 3, 4, 5, 10});
  game_.Advance(1.2);
  ExpectLocalised("UI_MultiplicityReward/Panel/Title", "congratulations");
  ExpectLocalised("UI_MultiplicityReward/Panel/MoreButton/Text", "slots_claim_more");
  ExpectLocalised("UI_MultiplicityReward/Panel/CloseButton/Text", "claim");
  Shot("multiplicity_reward.png");
  auto* reel = Loaded<UI_MultiplicityReward>("UI_MultiplicityReward");
  ASSERT_NE(reel, nullptr);
  reel->Spin();
  game_.Advance(4.3);
  Shot("multiplicity_reward_spun.png");
}

TEST_P(ClaimPopupsShotsTest, ThePrizeFragmentOfferAndItsFlight) {
  StartPastTheGuide();
  GameUtil::OpenRewardWindow(RewardType::SamsungPhone, 3, RewardSource::Giveaways, 0);
  game_.Advance(0.7);
  ExpectLocalised("UI_GetReward/Panel/Face/Title", "congratulations");
  ExpectLocalised("UI_GetReward/Panel/Name", "reward_name_SamsungPhone");
  ExpectLocalised("UI_GetReward/Panel/ClaimButton/Text", "more_claim", {"X2~X5"});
  ExpectLocalised("UI_GetReward/Panel/CloseButton/Text", "claim");
  Shot("get_reward.png");
  auto* popup = Loaded<UI_GetReward>("UI_GetReward");
  ASSERT_NE(popup, nullptr);
  popup->Collect(3);
  // The picture falls 1.23 seconds after Collect, during the flight; changing the popup's timing
  // means changing this sum.
  game_.Advance(0.58 + 0.5 + 0.15);
  Shot("get_reward_flight.png");
}

TEST_P(ClaimPopupsShotsTest, TheKeyOffersForAnAdAndForFree) {
  StartPastTheGuide();
  // The button tells the two offers apart: this one reads "free", the Wheel offer below reads
  // "claim".
  GameUtil::OpenRewardWindow(RewardType::Key, 1, RewardSource::GamePlay, -1);
  game_.Advance(0.7);
  ExpectLocalised("UI_GetKey/Panel/Title", "get_more_keys_title");
  ExpectLocalised("UI_GetKey/Panel/Btn/Text", "free");
  Shot("get_key_ad.png");
  // Both offers use the window UI_GetKey, so the first is closed before the second opens;
  // otherwise the paths below could still find the first one.
  game_.Tap("UI_GetKey/Panel/CloseBtn");
  game_.Advance(1);
  GameUtil::OpenRewardWindow(RewardType::Key, 2, RewardSource::Wheel, 0);
  game_.Advance(0.7);
  ExpectLocalised("UI_GetKey/Panel/Btn/Text", "claim");
  Shot("get_key_free.png");
}

INSTANTIATE_TEST_SUITE_P(Languages, ClaimPopupsShotsTest, ::testing::Values("en", "th"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
