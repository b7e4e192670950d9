/*
 * Follows single tweens through their Tween handles: the values they write, delays, loops,
 * callbacks and the commands that pause, restart, complete or kill them. The box's anchored x is
 * the value driven in many of the tests, and time passes only when a test updates the manager,
 * through Step or directly. A handle does not keep its tween alive, so the tests also use handles
 * after the tween has ended and after its manager is gone, when they must read as inactive and
 * ignore commands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Times are multiples of 1/8 s so sums of steps are exact in floating point.
class TweenTest : public ::testing::Test {
 protected:
  float X() const { return rect().anchoredPosition().x; }
  // Writes the current y back, so only x changes.
  void SetX(float x) { rect().SetAnchoredPosition({x, rect().anchoredPosition().y}); }
  RectTransform& rect() const { return box->transform(); }
  void Step(float dt, int times = 1) {
    for (int i = 0; i < times; ++i) tweens.Update(dt, dt);
  }

  // The box comes from scene, so scene has to be declared first; destruction in reverse order ends
  // the tweens before the transform they write to.
  Scene scene;
  GameObject* box = scene.CreateObject("box");
  TweenManager tweens;
};

TEST_F(TweenTest, LinearValueAtStartMiddleAndExactEnd) {
  // 0.1 and 0.3 have no exact binary form. Comparing the last value with EXPECT_EQ therefore asks
  // for the end value itself, not for one that rounding has shifted.
  SetX(0.1f);
  Tween t = tweens.MoveAnchoredX(rect(), 0.3f, 1.f).SetEase(Ease::kLinear);
  EXPECT_EQ(X(), 0.1f) << "nothing moves before the first update";
  Step(0.f);
  EXPECT_EQ(X(), 0.1f);
  Step(0.5f);
  EXPECT_NEAR(X(), 0.2f, 1e-6f);
  EXPECT_TRUE(t.IsActive());
  Step(0.5f);
  EXPECT_EQ(X(), 0.3f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, EaseShapesTheMiddle) {
  struct Case {
    Ease ease;
    float at;
    float expected;
  };
  // Worked values for 0 to 100: in-out sine at 0.25 is (1 - cos(pi / 4)) / 2 = 0.1464, and
  // out-quad at 0.5 is 1 - 0.5 * 0.5 = 0.75.
  for (const Case& c : {Case{Ease::kLinear, 0.25f, 25.f}, Case{Ease::kInOutSine, 0.25f, 14.644661f},
                        Case{Ease::kInOutSine, 0.5f, 50.f}, Case{Ease::kOutQuad, 0.5f, 75.f}}) {
    SCOPED_TRACE(std::string(EaseName(c.ease)));
    SetX(0.f);
    tweens.MoveAnchoredX(rect(), 100.f, 1.f).SetEase(c.ease);
    Step(c.at);
    EXPECT_NEAR(X(), c.expected, 1e-4f);
    // The tween is unfinished at this point and would go on writing x during the next case.
    tweens.KillAll();
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  tweens.MoveAnchoredX(rect(), 100.f, 1.f);
  Step(0.5f);
  // A linear ease would give 50 here.
  EXPECT_NEAR(X(), 75.f, 1e-4f);
}

TEST_F(TweenTest, DelayIsRespectedAndStartIsReadWhenItEnds) {
  int starts = 0;
  tweens.MoveAnchoredX(rect(), 100.f, 1.f).SetEase(Ease::kLinear).SetDelay(0.5f).OnStart([&] {
    ++starts;
  });
  Step(0.25f);
  EXPECT_EQ(X(), 0.f);
  EXPECT_EQ(starts, 0);
  SetX(20.f);  // moved by someone else during the delay
  // The delay ends exactly on this step: the tween starts, reads 20 as its start and has not moved
  // yet.
  Step(0.25f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(X(), 20.f);
  Step(0.5f);
  // Halfway from 20 to 100. A start read at creation would give 50 instead.
  EXPECT_NEAR(X(), 60.f, 1e-4f);
  Step(0.5f);
  EXPECT_EQ(X(), 100.f);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, LoopTypes) {
  struct Case {
    LoopType type;
    float at_1_25;
    float at_end;
  };
  // At 1.25 s the second loop is a quarter done: restart is at 25 again, yoyo is on its way back
  // at 100 - 25, and incremental builds on the first loop's end with 100 + 25.
  for (const Case& c : {Case{LoopType::kRestart, 25.f, 100.f}, Case{LoopType::kYoyo, 75.f, 0.f},
                        Case{LoopType::kIncremental, 125.f, 200.f}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    SetX(0.f);
    int completes = 0;
    Tween t = tweens.MoveAnchoredX(rect(), 100.f, 1.f)
                  .SetEase(Ease::kLinear)
                  .SetLoops(2, c.type)
                  .OnComplete([&] { ++completes; });
    Step(1.25f);
    EXPECT_NEAR(X(), c.at_1_25, 1e-4f);
    EXPECT_EQ(t.completedLoops(), 1);
    // One loop is finished, but OnComplete waits for the last one.
    EXPECT_EQ(completes, 0);
    Step(0.75f);
    EXPECT_EQ(X(), c.at_end);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, EndlessLoopKeepsGoing) {
  int completes = 0;
  Tween t = tweens.MoveAnchoredX(rect(), 100.f, 1.f)
                .SetEase(Ease::kLinear)
                .SetLoops(-1, LoopType::kYoyo)
                .OnComplete([&] { ++completes; });
  Step(0.125f, 8 * 37 + 2);  // 37.25 s
  EXPECT_TRUE(t.IsActive());
  // Loops count from 0, so after 37 finished ones number 37 is running. Odd loops go backward, and
  // a quarter of the way back from 100 is 75.
  EXPECT_EQ(t.completedLoops(), 37);
  EXPECT_NEAR(X(), 75.f, 1e-3f) << "loop 37 is a backward one";
  EXPECT_EQ(completes, 0);
  // An endless tween has no natural end, so Complete() is what makes OnComplete run here.
  t.Complete();
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeAddsToTheStartValue) {
  SetX(30.f);
  tweens.MoveAnchoredX(rect(), 50.f, 1.f).SetRelative();
  Step(1.f);
  EXPECT_EQ(X(), 80.f);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndReturnsToTheCurrentOne) {
  SetX(100.f);
  // From() swaps the ends and applies the given value at once, before any update: x jumps to 0 and
  // then travels back to 100.
  tweens.MoveAnchoredX(rect(), 0.f, 1.f).SetEase(Ease::kLinear).From();
  EXPECT_EQ(X(), 0.f);
  Step(0.5f);
  EXPECT_NEAR(X(), 50.f, 1e-4f);
  Step(0.5f);
  EXPECT_EQ(X(), 100.f);

  // With true the value is an offset from the current one, so the tween starts at 100 - 40 = 60.
  tweens.MoveAnchoredX(rect(), -40.f, 1.f).From(true);
  EXPECT_EQ(X(), 60.f);
  Step(1.f);
  EXPECT_EQ(X(), 100.f);
}

TEST_F(TweenTest, CallbacksRunInOrderAndOnce) {
  std::vector<std::string> calls;
  int updates = 0;
  tweens.MoveAnchoredX(rect(), 10.f, 0.5f)
      .SetDelay(0.25f)
      .OnStart([&] { calls.push_back("start"); })
      .OnUpdate([&] { ++updates; })
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("kill"); });
  // The delay and the tween take 0.75 s, or 6 steps; the other 4 would reveal a callback that ran
  // again. The step that ends the delay already counts as an update, at 0 s.
  Step(0.125f, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
  EXPECT_EQ(updates, 5) << "0, 0.125, 0.25, 0.375 and 0.5 s after the delay";
}

TEST_F(TweenTest, PausePlayRestartCompleteKill) {
  Tween t = tweens.MoveAnchoredX(rect(), 100.f, 1.f).SetEase(Ease::kLinear);
  Step(0.25f);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  Step(0.5f);
  EXPECT_NEAR(X(), 25.f, 1e-4f);
  t.Play();
  Step(0.25f);
  EXPECT_NEAR(X(), 50.f, 1e-4f);
  // The 0.5 s spent paused is not counted: 0.25 s before the pause and 0.25 s after it.
  EXPECT_EQ(t.elapsed(), 0.5f);

  t.Restart();
  EXPECT_EQ(X(), 0.f) << "back to the captured start";
  Step(0.75f);
  EXPECT_NEAR(X(), 75.f, 1e-4f);

  int completes = 0, kills = 0;
  // Callbacks can still be attached to a tween that is already running.
  t.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  t.Complete();
  EXPECT_EQ(X(), 100.f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(t.IsActive());

  SetX(0.f);
  Tween killed = tweens.MoveAnchoredX(rect(), 100.f, 1.f).SetEase(Ease::kLinear);
  killed.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Step(0.5f);
  killed.Kill();
  // A second Kill on the same handle must do nothing. kills therefore ends at 2, one for the
  // completed tween and one for this one.
  killed.Kill();
  Step(1.f);
  EXPECT_NEAR(X(), 50.f, 1e-4f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 2);
}

TEST_F(TweenTest, KillWithCompleteRunsOnCompleteThenOnKill) {
  std::vector<std::string> calls;
  Tween t = tweens.MoveAnchoredX(rect(), 100.f, 1.f)
                .OnComplete([&] { calls.push_back("complete"); })
                .OnKill([&] { calls.push_back("kill"); });
  // No update has run yet, so the jump to the end has to work on a tween that never started.
  t.Kill(true);
  EXPECT_EQ(X(), 100.f);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, HandlesAfterDeathReadInactiveAndDoNothing) {
  // A handle that was never bound to a tween: setters can still be chained on it, and the callback
  // would fail the test if it ever ran.
  Tween never;
  EXPECT_FALSE(never.IsActive());
  never.SetEase(Ease::kOutBack).SetDelay(1.f).OnComplete([] { FAIL(); });
  never.Kill();

  int completes = 0;
  Tween t = tweens.MoveAnchoredX(rect(), 100.f, 0.25f).OnComplete([&] { ++completes; });
  Step(0.25f);
  Step(0.25f);  // swept by now
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_EQ(t.node(), nullptr);
  EXPECT_EQ(t.elapsed(), 0.f);
  // Commands on a dead handle are dropped, so the new OnComplete is not stored and completes stays
  // at 1.
  t.SetLoops(3).OnComplete([&] { ++completes; }).Restart();
  t.Complete();
  t.Kill(true);
  Step(1.f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(X(), 100.f);
}

TEST_F(TweenTest, HandlesOutliveTheirManager) {
  Tween t;
  {
    // Destroyed at the end of this block while t lives on outside it.
    TweenManager local;
    t = local.MoveAnchoredX(rect(), 5.f, 1.f);
    EXPECT_TRUE(t.IsActive());
  }
  EXPECT_FALSE(t.IsActive());
  t.Complete();
  EXPECT_EQ(X(), 0.f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  Tween scaled = tweens.MoveAnchoredX(rect(), 100.f, 1.f).SetEase(Ease::kLinear);
  float y = 0.f;
  tweens.Float(0.f, 8.f, 1.f, [&](float v) { y = v; }).SetEase(Ease::kLinear).SetUpdate(true);
  // No scaled time and 0.5 s of unscaled time pass, so only the tween with SetUpdate(true) moves,
  // to 8 * 0.5 = 4.
  tweens.Update(0.f, 0.5f);
  EXPECT_EQ(X(), 0.f);
  EXPECT_EQ(y, 4.f);
  EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenTest, OnCompleteMayStartNewTweens) {
  int chained = 0;
  // A std::function and not auto, since the lambda has to name itself to attach itself to the next
  // tween.
  std::function<void()> chain = [&] {
    // The first two calls each add a tween that goes 10 further, and the third adds none, so x
    // ends at 30.
    if (++chained < 3) tweens.MoveAnchoredX(rect(), X() + 10.f, 0.25f).OnComplete(chain);
  };
  tweens.MoveAnchoredX(rect(), 10.f, 0.25f).OnComplete(chain);
  Step(0.25f);
  EXPECT_EQ(chained, 1);
  EXPECT_EQ(X(), 10.f);
  EXPECT_EQ(tweens.activeCount(), 1) << "the new tween waits for the next update";
  Step(0.25f, 4);
  EXPECT_EQ(chained, 3);
  EXPECT_EQ(X(), 30.f);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, RestartFromOwnOnCompleteKeepsTheTweenAlive) {
  int completes = 0;
  Tween t = tweens.MoveAnchoredX(rect(), 100.f, 0.5f).SetEase(Ease::kLinear);
  t.OnComplete([&] {
    // Restarts from inside the callback that reports the end, so the restart must win over the
    // removal of the finished tween. The counter lets the second end stand.
    if (++completes < 2) t.Restart();
  });
  Step(0.5f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(X(), 0.f);
  Step(0.25f);
  EXPECT_NEAR(X(), 50.f, 1e-4f);
  Step(0.25f);
  EXPECT_EQ(completes, 2);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RotationModes) {
  rect().SetLocalRotation(350.f);
  tweens.Rotate(rect(), 10.f, 1.f).SetEase(Ease::kLinear);
  Step(0.5f);
  // From 350 to 10 the short way is +20, so the middle is 360. std::remainder folds full turns
  // away, so 360 and 0 compare alike.
  EXPECT_NEAR(std::remainder(rect().localRotation(), 360.f), 0.f, 1e-3f)
      << "the short way passes 0, not 180";
  Step(0.5f);
  EXPECT_NEAR(std::remainder(rect().localRotation() - 10.f, 360.f), 0.f, 1e-3f);

  rect().SetLocalRotation(0.f);
  // This mode takes the angle as it is: -1800 is five full turns, so the middle is -900. By the
  // short way there would be nothing to turn.
  tweens.Rotate(rect(), -1800.f, 1.f, RotateMode::kBeyond360).SetEase(Ease::kLinear);
  Step(0.5f);
  EXPECT_NEAR(rect().localRotation(), -900.f, 1e-3f);
  Step(0.5f);
  EXPECT_EQ(rect().localRotation(), -1800.f);
}

TEST_F(TweenTest, FloatCountsFromTheGivenValue) {
  std::vector<float> seen;
  tweens.Float(10.f, 20.f, 1.f, [&](float v) { seen.push_back(v); }).SetEase(Ease::kLinear);
  Step(0.25f, 4);
  ASSERT_EQ(seen.size(), 4u);
  // One call per step and none for the start value 10, so the first entry is 10 + 10 * 0.25.
  EXPECT_EQ(seen, (std::vector<float>{12.5f, 15.f, 17.5f, 20.f}));
}

TEST_F(TweenTest, DelayedCallRunsOnceAtItsTime) {
  int calls = 0;
  Tween t = tweens.DelayedCall(0.5f, [&] { ++calls; });
  // Three steps reach 0.375 s, one short of the call's 0.5 s.
  Step(0.125f, 3);
  EXPECT_EQ(calls, 0);
  Step(0.125f);
  EXPECT_EQ(calls, 1);
  Step(0.125f, 8);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace engine
