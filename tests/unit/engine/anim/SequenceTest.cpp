/*
 * Plays sequences of tweens, intervals and callbacks on one timeline and checks where the box
 * stands after each step. The fixture holds a scene with one box and a manager whose clock moves
 * only when Step calls Update, so a test builds its timeline, steps it by hand and compares exact
 * or near values. Beyond plain placement it covers what happens when a callback kills or restarts
 * the sequence it runs in, how loops replay captured start values, and what a sequence does to its
 * children when it is killed or completed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Times are multiples of 1/8 s so sums of steps are exact in floating point.
class SequenceTest : public ::testing::Test {
 protected:
  RectTransform& rect() const { return box->transform(); }
  Vec2 Pos() const { return rect().anchoredPosition(); }
  // Hands the same dt over as scaled and as unscaled time, so a tween advances alike whichever of
  // the two it follows.
  void Step(float dt, int times = 1) {
    for (int i = 0; i < times; ++i) tweens.Update(dt, dt);
  }
  Tween LinearX(float to, float duration) {
    return tweens.MoveAnchoredX(rect(), to, duration).SetEase(Ease::kLinear);
  }
  Tween LinearY(float to, float duration) {
    return tweens.MoveAnchoredY(rect(), to, duration).SetEase(Ease::kLinear);
  }

  // The order of these members matters: box is created from scene in its initializer, and members
  // are destroyed in reverse, so the manager and its tweens go before the scene that owns their
  // targets.
  Scene scene;
  GameObject* box = scene.CreateObject("box");
  TweenManager tweens;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalPlaceEntriesInTime) {
  int callbacks = 0;
  Sequence seq = tweens.CreateSequence();
  seq.Append(LinearX(100.f, 1.f))                                             // 0 .. 1
      .Append(LinearY(50.f, 1.f))                                             // 1 .. 2
      .Join(tweens.Scale(rect(), 2.f, 1.f).SetEase(Ease::kLinear))            // 1 .. 2
      .Insert(0.5f, tweens.Rotate(rect(), 90.f, 1.f).SetEase(Ease::kLinear))  // 0.5 .. 1.5
      .AppendInterval(0.5f)                                                   // 2 .. 2.5
      .AppendCallback([&] { ++callbacks; });                                  // 2.5
  // 1 + 1 + 0.5: the joined and inserted tweens end inside that span, and a callback takes no
  // time.
  EXPECT_EQ(seq.duration(), 2.5f);
  EXPECT_EQ(tweens.activeCount(), 1) << "the children belong to the sequence";

  Step(0.5f);
  EXPECT_NEAR(Pos().x, 50.f, 1e-4f);
  EXPECT_EQ(Pos().y, 0.f);
  // The rotation begins at exactly 0.5 s, so it still shows its start value here.
  EXPECT_EQ(rect().localRotation(), 0.f);
  Step(0.5f);
  EXPECT_EQ(Pos().x, 100.f);
  // Half of the rotation's 0.5 .. 1.5 span has passed, while the scale, due at 1 s, is only about
  // to start.
  EXPECT_NEAR(rect().localRotation(), 45.f, 1e-4f);
  EXPECT_EQ(rect().localScale().x, 1.f);
  Step(0.5f);
  EXPECT_NEAR(Pos().y, 25.f, 1e-4f);
  EXPECT_NEAR(rect().localScale().x, 1.5f, 1e-4f);
  EXPECT_EQ(rect().localRotation(), 90.f);
  Step(0.5f);
  EXPECT_EQ(Pos().y, 50.f);
  EXPECT_EQ(rect().localScale(), (Vec2{2.f, 2.f}));
  // All tweens are over at 2 s, but the trailing interval keeps the sequence alive and holds the
  // callback back until 2.5 s.
  EXPECT_EQ(callbacks, 0);
  EXPECT_TRUE(seq.IsActive());
  Step(0.5f);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ChildrenCaptureTheirStartWhenReached) {
  Sequence seq = tweens.CreateSequence();
  // The relative tween starts at 100 and ends at 100 - 100 = 0, so it is at 50 halfway. Had it
  // read its start when it was built, it would run from 0 to -100 instead.
  seq.Append(LinearX(100.f, 1.f)).Append(LinearX(-100.f, 1.f).SetRelative());
  Step(1.5f);
  EXPECT_NEAR(Pos().x, 50.f, 1e-4f) << "the second tween starts from where the first ended";
  Step(0.5f);
  EXPECT_EQ(Pos().x, 0.f);
}

TEST_F(SequenceTest, CallbacksRunOnceAtTheirFrame) {
  std::vector<std::pair<std::string, int>> calls;
  int frame = 0;
  Sequence seq = tweens.CreateSequence();
  seq.Append(LinearX(100.f, 1.f))
      .InsertCallback(0.f,
                      [&] {
                        calls.push_back({"zero", frame});
                      })
      .InsertCallback(0.375f,
                      [&] {
                        calls.push_back({"early", frame});
                      })
      .InsertCallback(0.5f,
                      [&] {
                        calls.push_back({"middle", frame});
                      })
      .AppendCallback([&] {
        calls.push_back({"end", frame});
      });
  // The first step has no length, so frame n stands at n / 8 s: 0.375 s is frame 3, 0.5 s is frame
  // 4 and the end at 1 s is frame 8. Frames 9 to 11 would expose a callback that ran twice.
  for (frame = 0; frame < 12; ++frame) Step(frame == 0 ? 0.f : 0.125f);
  using Calls = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(calls, (Calls{{"zero", 0}, {"early", 3}, {"middle", 4}, {"end", 8}}));
}

TEST_F(SequenceTest, ALargeStepRunsPassedCallbacksInTimeOrder) {
  std::vector<std::string> calls;
  Sequence seq = tweens.CreateSequence();
  seq.AppendCallback([&] { calls.push_back("a"); })
      .AppendInterval(0.25f)
      .AppendCallback([&] { calls.push_back("b"); })
      .AppendInterval(0.25f)
      .AppendCallback([&] { calls.push_back("c"); })
      .OnComplete([&] { calls.push_back("complete"); });
  // One step covers the whole 0.5 s timeline, so order has to come from the entries' times and not
  // from separate updates.
  Step(2.f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "complete"}));
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequence) {
  std::vector<std::string> calls;
  Sequence seq = tweens.CreateSequence();
  // The handle is kept so that the child can be checked after its sequence has died.
  Tween second = LinearY(50.f, 1.f).OnKill([&] { calls.push_back("child killed"); });
  seq.Append(LinearX(100.f, 0.5f))
      .AppendCallback([&] {
        calls.push_back("killer");
        // Runs while the sequence is in the middle of an update that reaches past its end, so the
        // kill has to stop the entries still due in that same update.
        seq.Kill();
      })
      .Append(second)
      .AppendCallback([&] { calls.push_back("after"); })
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("sequence killed"); });
  Step(0.25f);
  Step(2.f);  // passes the killer and everything after it in one step
  Step(1.f);
  EXPECT_EQ(calls, (std::vector<std::string>{"killer", "child killed", "sequence killed"}));
  // The first tween ends at 0.5 s, the killer's own time, so it has written its end value before
  // the kill.
  EXPECT_EQ(Pos().x, 100.f);
  EXPECT_EQ(Pos().y, 0.f) << "the tween after the killer never started";
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(SequenceTest, ACallbackMayKillTheSequenceThroughItsTarget) {
  int after = 0;
  // The target ties the sequence itself to box, so KillTweensOf(box) reaches the very sequence
  // whose callback is calling it.
  Sequence seq = tweens.CreateSequence().SetTarget(box);
  seq.AppendCallback([&] { tweens.KillTweensOf(box); })
      .Append(LinearX(100.f, 0.5f))
      .AppendCallback([&] { ++after; });
  Step(1.f);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(Pos().x, 0.f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ACallbackMayRestartItsOwnSequence) {
  int restarts = 0, ends = 0;
  Sequence seq = tweens.CreateSequence();
  seq.Append(LinearX(100.f, 0.5f))
      .AppendCallback([&] {
        // Restarts on the first pass only; without the counter the sequence would rewind each time
        // it got here and never end.
        if (restarts++ == 0) seq.Restart();
      })
      .AppendCallback([&] { ++ends; });
  // Both callbacks are due at 0.5 s. The first one rewinds the timeline, so the second must wait
  // for the next pass and x is back at 0 already.
  Step(0.5f);
  EXPECT_EQ(Pos().x, 0.f);
  EXPECT_EQ(ends, 0);
  Step(0.25f);
  EXPECT_NEAR(Pos().x, 50.f, 1e-4f);
  Step(0.25f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheCapturedStart) {
  int callbacks = 0, completes = 0;
  Sequence seq = tweens.CreateSequence();
  seq.Append(LinearX(100.f, 1.f).SetRelative())
      .Append(LinearY(40.f, 1.f))
      .InsertCallback(0.5f, [&] { ++callbacks; })
      .SetLoops(2)
      .OnComplete([&] { ++completes; });
  // One pass lasts 2 s, so this is 0.25 s into the second: x is 0 + 25, where a start captured
  // anew would give 125. The callback at 0.5 s has run in the first pass only.
  Step(2.25f);
  EXPECT_NEAR(Pos().x, 25.f, 1e-4f) << "the relative move replays from its first start";
  EXPECT_EQ(Pos().y, 0.f) << "the later tween went back to its start too";
  EXPECT_EQ(callbacks, 1);
  Step(0.5f);
  EXPECT_EQ(callbacks, 2);
  Step(1.25f);
  // The relative move ends at 100 and not 200, since both passes share one start value.
  EXPECT_EQ(Pos(), (Vec2{100.f, 40.f}));
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  std::vector<float> callback_times;
  float now = 0.f;
  Sequence seq = tweens.CreateSequence();
  seq.Append(LinearX(100.f, 1.f))
      .InsertCallback(0.25f, [&] { callback_times.push_back(now); })
      .SetLoops(2, LoopType::kYoyo);
  for (int i = 0; i < 16; ++i) {
    now += 0.125f;
    Step(0.125f);
    // 1.25 s is 0.25 s into the backward pass, which puts the timeline at 1 - 0.25 = 0.75 s.
    if (now == 1.25f) {
      EXPECT_NEAR(Pos().x, 75.f, 1e-4f);
    }
  }
  EXPECT_EQ(Pos().x, 0.f);
  // The way back crosses the callback's 0.25 s mark at 2 - 0.25 = 1.75 s, so it runs once in each
  // direction.
  EXPECT_EQ(callback_times, (std::vector<float>{0.25f, 1.75f}));
}

TEST_F(SequenceTest, EndlessLoopsKeepGoing) {
  int callbacks = 0;
  Sequence seq = tweens.CreateSequence();
  seq.Append(LinearX(100.f, 0.5f)).AppendCallback([&] { ++callbacks; }).SetLoops(-1);
  Step(0.125f, 8 * 10 + 2);  // 10.25 s
  EXPECT_TRUE(seq.IsActive());
  // 10.25 s holds 20 full passes of 0.5 s, each with one callback at its end; the 0.25 s left over
  // is half a pass, hence x at 50.
  EXPECT_EQ(callbacks, 20);
  EXPECT_NEAR(Pos().x, 50.f, 1e-4f);
}

TEST_F(SequenceTest, DelayPrependAndNestedSequences) {
  std::vector<std::string> calls;
  Sequence inner = tweens.CreateSequence();
  inner.Append(LinearY(10.f, 0.5f)).AppendCallback([&] { calls.push_back("inner"); });
  Sequence outer = tweens.CreateSequence();
  // Each prepend shifts what is already there: x ends up at 0.125 .. 0.625 and inner at 0.625 ..
  // 1.125. The delay comes on top and is not part of duration(), so the timeline runs 0.125 s
  // behind the steps.
  outer.Append(inner)
      .AppendCallback([&] { calls.push_back("outer"); })
      .Prepend(LinearX(100.f, 0.5f))
      .PrependInterval(0.125f)
      .SetDelay(0.125f);
  EXPECT_EQ(outer.duration(), 1.125f);
  Step(0.25f);
  EXPECT_EQ(Pos().x, 0.f);
  Step(0.5f);
  EXPECT_EQ(Pos().x, 100.f);
  EXPECT_EQ(Pos().y, 0.f);
  Step(0.25f);
  // 1 s of steps is 0.875 s on the timeline, halfway through inner's tween.
  EXPECT_NEAR(Pos().y, 5.f, 1e-4f);
  EXPECT_TRUE(calls.empty());
  Step(0.25f);
  EXPECT_EQ(Pos().y, 10.f);
  EXPECT_EQ(calls, (std::vector<std::string>{"inner", "outer"}));
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, EditsAfterTheStartAreIgnored) {
  Log::SetConsoleEnabled(false);
  // The index after the last line logged so far, or 0 for an empty log, so that the check below
  // sees only lines written by this test.
  int64_t since = Log::LinesSince(0).empty() ? 0 : Log::LinesSince(0).back().index + 1;
  Sequence seq = tweens.CreateSequence();
  seq.Append(LinearX(100.f, 1.f));
  Step(0.25f);
  Tween late = LinearY(50.f, 1.f);
  // The sequence has already been played for 0.25 s, so both edits are refused with a log line:
  // its length stays 1 s and late remains with the manager.
  seq.Append(late).AppendInterval(5.f);
  Log::SetConsoleEnabled(true);
  EXPECT_EQ(seq.duration(), 1.f);
  EXPECT_FALSE(Log::LinesSince(since).empty());
  Step(0.5f);
  EXPECT_NEAR(Pos().y, 25.f, 1e-4f) << "the rejected tween plays on its own";
}

TEST_F(SequenceTest, KillingASequenceKillsItsChildren) {
  int child_kills = 0;
  Tween child = LinearX(100.f, 1.f).OnKill([&] { ++child_kills; });
  Sequence seq = tweens.CreateSequence();
  seq.Append(child);
  Step(0.25f);
  EXPECT_TRUE(child.IsActive());
  child.Complete();  // a child is played by its sequence only
  // Still the value from 0.25 s, which shows that Complete() on the child had no effect.
  EXPECT_NEAR(Pos().x, 25.f, 1e-4f);
  seq.Kill();
  EXPECT_FALSE(child.IsActive());
  EXPECT_EQ(child_kills, 1);
}

TEST_F(SequenceTest, CompletingASequenceCompletesEveryChild) {
  int callbacks = 0;
  Sequence seq = tweens.CreateSequence();
  seq.Append(LinearX(100.f, 1.f)).Append(LinearY(50.f, 1.f)).AppendCallback([&] { ++callbacks; });
  Step(0.25f);
  // Called at 0.25 s, before the second tween was reached, so completing has to start and finish
  // that one as well and run the callback on the way.
  seq.Complete();
  EXPECT_EQ(Pos(), (Vec2{100.f, 50.f}));
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace engine
