/*
 * Drives TimerManager by hand with Tick, so each test picks the exact frame times. A timer is
 * found by its owner's address, and an owner has at most one: adding again starts it over.
 * AddTimer takes the interval, the number of calls (0 for no limit), the callback and the first
 * delay, then optional completion and release callbacks.
 */
#include <gtest/gtest.h>

#include "core/controller/SharedInstances.h"
#include "core/runtime/TimerManager.h"
#include "engine/scene/Scene.h"

namespace {

class TimerManagerTest : public ::testing::Test {
 protected:
  void TearDown() override { SharedInstances::ResetAll(); }
  TimerManager& timers() { return TimerManager::Instance(); }
  int owner = 0;
  int calls = 0, completed = 0, released = 0;
  std::function<void()> count = [this] { ++calls; };
};

TEST_F(TimerManagerTest, NoDelaySingleShotFiresDuringAddAndCompletes) {
  timers().AddTimer(&owner, 1.f, 1, count, 0.f, [this] { ++completed; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(timers().GetTimer(&owner)->state(), TimerState::Invalid);
  timers().Tick(5.f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(timers().HasTimer(&owner)) << "a completed timer stays until removed";
}

TEST_F(TimerManagerTest, AtMostOneIntervalCallPerFrame) {
  timers().AddTimer(&owner, 0.5f, 0, count, 0.f);
  EXPECT_EQ(calls, 1);
  // Four 0.5 s intervals are due but one call is made, leaving 1.5 s for three more. The fourth
  // empty tick below finds nothing left, so 2 + 3 = 5.
  timers().Tick(2.f);
  EXPECT_EQ(calls, 2);
  timers().Tick(0.f);  // the remaining 1.5 s catch up one call per frame
  timers().Tick(0.f);
  timers().Tick(0.f);
  timers().Tick(0.f);
  EXPECT_EQ(calls, 5);
}

TEST_F(TimerManagerTest, DelayThenIntervalWithTimesAndNineFrameAnimation) {
  timers().AddTimer(&owner, 0.03f, 9, count, 0.f, [this] { ++completed; });
  int frames = 0;
  // The limit ends the loop if the timer never completes.
  while (completed == 0 && frames < 100) {
    timers().Tick(1.f / 60.f);
    ++frames;
  }
  EXPECT_EQ(calls, 9);
  // The first call came from AddTimer. The other eight need 8 x 0.03 = 0.24 s, or 14.4 frames, so
  // the last falls in frame 15.
  EXPECT_EQ(frames, 15) << "eight more calls, one per 0.03 s (about every second frame at 60 fps)";

  calls = 0;
  timers().AddTimer(&owner, 60.f, 0, count, 60.f);
  timers().Tick(59.9f);
  EXPECT_EQ(calls, 0);
  timers().Tick(0.1f);
  EXPECT_EQ(calls, 1);
  timers().Tick(60.f);
  EXPECT_EQ(calls, 2);
}

TEST_F(TimerManagerTest, AddingAgainRestartsWithNewValues) {
  timers().AddTimer(&owner, 1.f, 3, count, 0.f);
  timers().Tick(1.f);
  // One call during AddTimer and one in the tick.
  EXPECT_EQ(timers().GetTimer(&owner)->doTimes(), 2);
  timers().AddTimer(&owner, 10.f, 2, count, 5.f);
  EXPECT_EQ(timers().GetTimer(&owner)->doTimes(), 0);
  EXPECT_EQ(timers().GetTimer(&owner)->state(), TimerState::WaitDelay);
}

TEST_F(TimerManagerTest, PauseResumeRemoveAndRelease) {
  timers().AddTimer(&owner, 1.f, 0, count, 0.f, nullptr, [this] { ++released; });
  timers().PauseTimer(&owner);
  timers().Tick(3.f);
  EXPECT_EQ(calls, 1);
  timers().ResumeTimer(&owner);
  timers().Tick(1.f);
  EXPECT_EQ(calls, 2);
  timers().RemoveTimer(&owner);
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(timers().HasTimer(&owner));
  timers().Tick(1.f);
  EXPECT_EQ(calls, 2);
}

TEST_F(TimerManagerTest, CallbackRemovingItsOwnTimerIsSafe) {
  timers().AddTimer(&owner, 1.f, 0, [this] {
    ++calls;
    // Removes the timer while its own callback is still running.
    if (calls == 2) timers().RemoveTimer(&owner);
  });
  timers().Tick(1.f);
  timers().Tick(1.f);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(timers().HasTimer(&owner));
}

TEST_F(TimerManagerTest, TimerGoesWithItsSceneObject) {
  engine::Scene scene;
  engine::GameObject* holder = scene.CreateObject("holder");
  timers().AddTimer(holder, 1.f, 0, count, 1.f);
  timers().Tick(1.f);
  EXPECT_EQ(calls, 1);
  engine::GameObject::Destroy(holder);
  scene.FlushDestroyed();
  // Nobody called RemoveTimer; the timer is dropped because its owner is gone.
  timers().Tick(1.f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(timers().HasTimer(holder));
}

}  // namespace
