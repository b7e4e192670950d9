/*
 * Plays the reward icon flights and the tap bursts in a full game harness, steps its clock and
 * then reads the pool counts, the UI canvas's children and the messages sent. The fixture puts one
 * landing point for Gold on that canvas and lets the same object listen for GoldChangedMsg, so a
 * test can compare the landing time with the moment the new balance is announced. Key slots are
 * registered by the one test that needs them. Icons are recognised by name and active flag, bursts
 * by their component.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/effects/FlyIconBomb.h"
#include "core/effects/FlyIconManager.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/save/SaveManager.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "support/GameHarness.h"
#include "unit/engine/LogCapture.h"

namespace {

class FlyIconManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = UIManager::Instance().UiCanvas();
    ASSERT_NE(canvas, nullptr);
    counter = canvas->CreateChild("GoldCounter");
    counter->transform().SetLocalPosition({-300, 800});
    flies.RegisterTarget(RewardType::Gold, counter->transform());
    EventCenter::Subscribe<GoldChangedMsg>(counter, [this](const GoldChangedMsg& m) {
      goldMessages.push_back(m);
      // Pushed together with the message, so landedAt[i] is the clock time at which
      // goldMessages[i] arrived.
      landedAt.push_back(game.session().engine().clock().time());
    });
  }

  int Bursts() const {
    int n = 0;
    // Adds 0 or 1 per child without looking at its active flag, so the count falls only when a
    // burst is no longer among the children.
    for (const auto& child : canvas->children()) n += child->GetComponent<FlyIconBomb>() != nullptr;
    return n;
  }
  double Now() { return game.session().engine().clock().time(); }

  // Must stay ahead of flies: members are initialised in this order, so the harness exists before
  // FlyIconManager::Instance() is called below.
  GameHarness game;
  FlyIconManager& flies = FlyIconManager::Instance();
  engine::GameObject* canvas = nullptr;
  engine::GameObject* counter = nullptr;
  std::vector<GoldChangedMsg> goldMessages;
  std::vector<double> landedAt;
};

TEST_F(FlyIconManagerTest, AGrantFliesOneIconPerUnitUpToTen) {
  struct Case {
    int amount;
    size_t icons;
  };
  for (Case c : {Case{1, 1}, Case{3, 3}, Case{10, 10}, Case{5000, 10}}) {
    SCOPED_TRACE(c.amount);
    ASSERT_TRUE(flies.FlyReward(RewardType::Gold, c.amount, {0, 0}));
    EXPECT_EQ(flies.busyCount(), c.icons);
    game.Advance(2);
    EXPECT_EQ(flies.busyCount(), 0u) << "every icon landed and went back to the pool";
  }
  // The grants needed 1, 3, 10 and 10 icons, each after the last had landed, so the pool grew only
  // to the largest need.
  EXPECT_EQ(flies.pooledCount(), 10u) << "idle icons are reused, new ones made only when short";
  ASSERT_TRUE(flies.FlyReward(RewardType::Gold, 6, {0, 0}));
  // Six of the ten icons are still out, so four are idle and two must be made: 10 + 2 = 12. The
  // count takes in flying icons as well as idle ones.
  ASSERT_TRUE(flies.FlyReward(RewardType::Gold, 6, {0, 0}));
  EXPECT_EQ(flies.pooledCount(), 12u) << "two flights at once need more icons";
}

TEST_F(FlyIconManagerTest, TheCounterCountsUpOnceWhenTheFirstIconLands) {
  SaveManager::Instance().Data->Gold = 40;
  double start = Now();
  SaveManager::Instance().AddRewardWithFly(RewardType::Gold, 5000, {1, -2});
  EXPECT_EQ(SaveManager::Instance().Data->Gold, 5040) << "the balance changes at once";
  EXPECT_TRUE(goldMessages.empty()) << "the message waits for the first landing";
  game.Advance(3);
  ASSERT_EQ(goldMessages.size(), 1u);
  EXPECT_FLOAT_EQ(goldMessages[0].AnimDur, 0.85f);
  // The balance before the grant, from which the counter can count up to 5040.
  EXPECT_EQ(goldMessages[0].BeginValue, 40);
  double spreadAndFly = FlyIconManager::kSpreadSeconds + FlyIconManager::kIconFlySeconds;
  // Landing is noticed on a frame, so the time may be off by up to two and a half frames of 1/60
  // s.
  EXPECT_NEAR(landedAt[0] - start, spreadAndFly, 2.5 / 60);
}

TEST_F(FlyIconManagerTest, IconsSpreadAroundTheOriginThenEndOnTheCounter) {
  ASSERT_TRUE(flies.FlyReward(RewardType::Gold, 10, {0, 0}));
  game.Advance(FlyIconManager::kSpreadSeconds);
  engine::Vec2 counterLocal = counter->transform().localPosition();
  int spread = 0;
  for (const auto& child : canvas->children()) {
    if (child->name() != "FlyIcon" || !child->activeSelf()) continue;
    engine::Vec2 p = child->transform().localPosition();
    EXPECT_LE(std::abs(p.x), 180.f + 1);
    EXPECT_LE(std::abs(p.y), 110.f + 1);
    // The counter is at (-300, 800); even the nearest corner of the spread area, (-180, 110), is
    // about 700 units away, so an icon this far off has hardly begun its flight.
    EXPECT_GT(engine::Vec2::Distance(p, counterLocal), 500.f);
    ++spread;
  }
  EXPECT_EQ(spread, 10);
}

TEST_F(FlyIconManagerTest, WithoutALandingPointTheBalanceStillChangesAndShowsAtOnce) {
  engine::test::LogCapture log;
  SaveManager::Instance().Data->Cash = 7;
  EXPECT_FALSE(flies.FlyReward(RewardType::Cash, 3, {0, 0}));
  EXPECT_TRUE(log.Contains("目标点不存在！Cash"));
  std::vector<CashChangedMsg> cash;
  EventCenter::Subscribe<CashChangedMsg>(counter,
                                         [&](const CashChangedMsg& m) { cash.push_back(m); });
  SaveManager::Instance().AddRewardWithFly(RewardType::Cash, 3, {0, 0});
  // 7 + 3 = 10 although FlyReward was also called above: that call leaves the balance alone, and
  // only AddRewardWithFly changes it.
  EXPECT_EQ(SaveManager::Instance().Data->Cash, 10);
  EXPECT_EQ(cash.size(), 1u);
  EXPECT_EQ(flies.busyCount(), 0u);
  EXPECT_FALSE(flies.FlyReward(RewardType::Key, 1, {0, 0}));
  EXPECT_TRUE(log.Contains("目标点不存在！Key"));
}

TEST_F(FlyIconManagerTest, KeysFlyToTheSlotOfTheBalanceBeforeTheGrant) {
  std::vector<engine::GameObject*> slots;
  std::vector<engine::RectTransform*> rects;
  for (int i = 0; i < 3; ++i) {
    slots.push_back(canvas->CreateChild("KeySlot"));
    slots.back()->transform().SetLocalPosition({-200.f + 200.f * i, 700});
    rects.push_back(&slots.back()->transform());
  }
  flies.RegisterKeyTargets(rects);
  int keyMessages = 0;
  EventCenter::Subscribe<KeyChangedMsg>(counter, [&](const KeyChangedMsg&) { ++keyMessages; });
  for (int balance : {0, 2, 3}) {
    SCOPED_TRACE(balance);
    SaveManager::Instance().Data->Key = balance;
    keyMessages = 0;
    ASSERT_TRUE(flies.FlyReward(RewardType::Key, 1, {0, 0}));
    // Just before it lands, the icon is nearer its slot than any other.
    game.Advance(FlyIconManager::kSpreadSeconds + FlyIconManager::kIconFlySeconds - 2.0 / 60);
    engine::GameObject* icon = nullptr;
    for (const auto& child : canvas->children())
      if (child->name() == "FlyIcon" && child->activeSelf()) icon = child.get();
    ASSERT_NE(icon, nullptr);
    engine::Vec2 at = icon->transform().localPosition();
    auto nearest = std::min_element(slots.begin(), slots.end(), [&](auto* a, auto* b) {
      return engine::Vec2::Distance(at, a->transform().localPosition()) <
             engine::Vec2::Distance(at, b->transform().localPosition());
    });
    // The balance picks the slot: 0 gives slot 0, 2 gives slot 2, and 3 is held to the last slot,
    // 2.
    EXPECT_EQ(nearest - slots.begin(), std::min(balance, 2));
    // Lets the icon land and go idle, so the next round finds only its own active icon.
    game.Advance(0.5);
    // FlyReward does not change the balance, so it is still 3 in the last round, and that landing
    // sends no message.
    EXPECT_EQ(keyMessages, balance <= 2 ? 1 : 0);
  }
}

TEST_F(FlyIconManagerTest, ABurstPlaysOncePerPointWithinItsMemory) {
  flies.PlayBurst({1.2f, 3.4f}, true);
  // Both points become (1, 3) when their fractions are cut; rounding would have given (1, 3) and
  // (2, 4).
  flies.PlayBurst({1.7f, 3.9f}, true);
  EXPECT_EQ(Bursts(), 1) << "the same integer point shows one burst";
  flies.PlayBurst({2.2f, 3.4f}, true);
  EXPECT_EQ(Bursts(), 2) << "another point has its own burst";
  game.Advance(FlyIconManager::kBurstMemorySeconds + 0.02);
  flies.PlayBurst({1.2f, 3.4f}, true);
  EXPECT_EQ(Bursts(), 3) << "the point is forgotten after 0.15 s";
  flies.PlayBurst({5, 5}, false);
  flies.PlayBurst({5, 5}, false);
  EXPECT_EQ(Bursts(), 5) << "without the check every burst plays";
}

TEST_F(FlyIconManagerTest, ABurstStepsThroughItsNineFramesAndGoes) {
  flies.PlayBurst({0, 0}, false);
  game.Frames(1);
  ASSERT_EQ(Bursts(), 1);
  game.Advance(FlyIconBomb::kFrameSeconds * 8);
  EXPECT_EQ(Bursts(), 1) << "still showing its last frames";
  game.Advance(FlyIconBomb::kFrameSeconds * 2);
  EXPECT_EQ(Bursts(), 0);
}

TEST_F(FlyIconManagerTest, TwoIconsLandingOnOnePointShowOneBurst) {
  ASSERT_TRUE(flies.FlyReward(RewardType::Gold, 2, {0, 0}));
  // Long enough for the second icon, which comes one interval later, to land too, yet short enough
  // for a burst to be still on the canvas.
  game.Advance(FlyIconManager::kSpreadSeconds + FlyIconManager::kIconFlySeconds +
               FlyIconManager::kIconInterval + 2.0 / 60);
  EXPECT_EQ(Bursts(), 1);
}

TEST_F(FlyIconManagerTest, EveryTapOnTheScreenShowsABurstWhereItWent) {
  game.session().Pointer(engine::PointerAction::kDown, {540, 960});
  ASSERT_EQ(Bursts(), 1);
  game.session().Pointer(engine::PointerAction::kUp, {540, 960});
  game.session().Pointer(engine::PointerAction::kDown, {540, 960});
  EXPECT_EQ(Bursts(), 2) << "taps have no duplicate check";
  engine::GameObject* burst = nullptr;
  for (const auto& child : canvas->children())
    if (child->GetComponent<FlyIconBomb>()) burst = child.get();
  EXPECT_LT(engine::Vec2::Distance(burst->transform().localPosition(), {0, 0}), 2.f)
      << "the screen's centre is the canvas's centre";
}

}  // namespace
