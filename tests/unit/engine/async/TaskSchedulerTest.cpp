/*
 * Drives coroutine tasks through a scheduler by hand, frame by frame, on a clock with a fixed
 * step. A task runs inside Start up to its first wait and is then resumed by the two passes of
 * Frame. The tests follow this path through waits, nested tasks, cancellation by owner and
 * failures, mostly by comparing a shared log or tick counters with the exact number of frames run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../LogCapture.h"
#include "engine/async/TaskScheduler.h"
#include "engine/base/VirtualClock.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class TaskSchedulerTest : public ::testing::Test {
 protected:
  // One frame as the engine runs it: clock, frame waits, end-of-frame waits.
  void Frame() {
    // The clock moves first so that time waits see the new time. The end-of-frame pass comes last
    // so that a task resumed by the first pass can still finish an EndOfFrame wait in the same
    // frame.
    clock.BeginFrame();
    tasks.ResumeFrame();
    tasks.ResumeEndOfFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  // Declared before tasks, which is built from it and is destroyed before it.
  VirtualClock clock{DateTime::FromFields(2027, 1, 1), 0.1f};
  TaskScheduler tasks{clock};
  std::vector<std::string> log;
};

TEST_F(TaskSchedulerTest, RunsToFirstWaitAtStartThenWaitsSeconds) {
  // The first BeginFrame adds no time, so the task starts at t = 0 and the 0.1 s steps are counted
  // from there.
  clock.BeginFrame();
  // The lambda is kept in a named local because the coroutine reads its captures through the
  // lambda object, which must outlive every resume.
  auto work = [this]() -> Task {
    log.push_back("begin");
    co_await Seconds{0.25};
    log.push_back("after 0.25 s");
  };
  uint64_t id = tasks.Start(work());
  EXPECT_EQ(log, std::vector<std::string>{"begin"});
  Frames(2);  // t = 0.2
  EXPECT_EQ(log.size(), 1u);
  Frame();  // t = 0.3
  EXPECT_EQ(log.back(), "after 0.25 s");
  EXPECT_FALSE(tasks.IsRunning(id));
  EXPECT_EQ(tasks.runningCount(), 0u);
}

TEST_F(TaskSchedulerTest, NextFrameEndOfFrameAndUntil) {
  clock.BeginFrame();
  bool ready = false;
  auto work = [&]() -> Task {
    // Started in frame 1, the task resumes in frame 2, and its EndOfFrame wait ends within that
    // same frame.
    co_await NextFrame{};
    log.push_back("frame " + std::to_string(clock.frameCount()));
    co_await EndOfFrame{};
    log.push_back("end of frame " + std::to_string(clock.frameCount()));
    co_await Until{[&] { return ready; }};
    log.push_back("ready");
  };
  tasks.Start(work());
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"frame 2", "end of frame 2"}));
  // The condition is still false in these three frames, so nothing may be added to the log.
  Frames(3);
  EXPECT_EQ(log.size(), 2u);
  ready = true;
  Frame();
  EXPECT_EQ(log.back(), "ready");
}

TEST_F(TaskSchedulerTest, AwaitingATaskRunsItToCompletionFirst) {
  clock.BeginFrame();
  auto inner = [this](std::string name) -> Task {
    log.push_back(name + " start");
    co_await NextFrame{};
    log.push_back(name + " end");
  };
  auto outer = [&]() -> Task {
    co_await inner("a");
    co_await inner("b");
    log.push_back("outer done");
  };
  tasks.Start(outer());
  // Two frames cover the two NextFrame waits: the first logs "a end" and "b start", the second "b
  // end" and "outer done". Entering or leaving an awaited task costs no frame of its own.
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end", "b start", "b end", "outer done"}));
}

TEST_F(TaskSchedulerTest, CancelledWhenOwnerIsDestroyedOrDisabled) {
  Scene scene;
  class Owner : public Component {};
  GameObject* o = scene.CreateObject("o");
  auto* owner = o->AddComponent<Owner>();
  GameObject* other = scene.CreateObject("other");
  clock.BeginFrame();
  int ticks_a = 0, ticks_b = 0;
  auto ticker = [](int& counter) -> Task {
    for (;;) {
      ++counter;
      co_await NextFrame{};
    }
  };
  tasks.Start(ticker(ticks_a), owner);
  tasks.Start(ticker(ticks_b), other);
  Frames(2);
  // One tick inside Start plus one for each of the two frames.
  EXPECT_EQ(ticks_a, 3);
  // One task is owned by a component and the other by a GameObject, so this covers disabling the
  // first and destroying the second.
  owner->SetEnabled(false);
  GameObject::Destroy(other);
  scene.FlushDestroyed();
  Frames(3);
  EXPECT_EQ(ticks_a, 3);
  EXPECT_EQ(ticks_b, 3);
  EXPECT_EQ(tasks.runningCount(), 0u);
}

TEST_F(TaskSchedulerTest, TaskCancellingItselfAndStartingOthersIsSafe) {
  clock.BeginFrame();
  // Filled in when Start returns. The task reads it only after its first wait; before that it
  // would still be 0.
  uint64_t self_id = 0;
  auto second = [this]() -> Task {
    log.push_back("second");
    co_return;
  };
  auto first = [&]() -> Task {
    co_await NextFrame{};
    tasks.Start(second());
    // Both calls reach the scheduler while it is resuming this very task. The body carries on
    // after Cancel to its next co_await and must not be resumed from there.
    tasks.Cancel(self_id);
    co_await NextFrame{};
    log.push_back("never");
  };
  self_id = tasks.Start(first());
  Frames(3);
  EXPECT_EQ(log, std::vector<std::string>{"second"});
  EXPECT_EQ(tasks.runningCount(), 0u);
}

TEST_F(TaskSchedulerTest, ExceptionEndsOnlyThatTask) {
  clock.BeginFrame();
  auto failing = []() -> Task {
    co_await NextFrame{};
    throw std::runtime_error("bad data");
  };
  int ticks = 0;
  auto counting = [&]() -> Task {
    for (int i = 0; i < 3; ++i) {
      ++ticks;
      co_await NextFrame{};
    }
  };
  tasks.Start(failing());
  tasks.Start(counting());
  // The failing task throws in the first frame. The other ticks once in Start and once in each of
  // the first two frames, then leaves its loop in the third, so 3 ticks show that the failure did
  // not stop it.
  Frames(4);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(tasks.runningCount(), 0u);
}

// How deep below the awaiting parent the failure happens, and whether before or after a wait.
struct ChildFailureCase {
  const char* label;
  int depth;
  bool waits_first;
};

class ChildFailureTest : public TaskSchedulerTest,
                         public ::testing::WithParamInterface<ChildFailureCase> {};

// The co_await makes this a coroutine even when waits_first is false, so the exception is raised
// in the task body and reaches the parent through its co_await.
Task Failing(bool waits_first) {
  if (waits_first) co_await NextFrame{};
  throw std::runtime_error("chip data missing");
}

// Depth 1 awaits Failing directly; depth 2 puts one more task between, so the exception has to
// pass through it. The depth must start at 1 or more, as only 1 ends the recursion.
Task Nested(int depth, bool waits_first) {
  if (depth == 1) {
    co_await Failing(waits_first);
  } else {
    co_await Nested(depth - 1, waits_first);
  }
}

TEST_P(ChildFailureTest, TheAwaitingParentReceivesTheFailureAndCanCatchIt) {
  const ChildFailureCase& c = GetParam();
  test::LogCapture capture;
  clock.BeginFrame();
  auto parent = [&]() -> Task {
    try {
      co_await Nested(c.depth, c.waits_first);
      log.push_back("carried on as if it had worked");
    } catch (const std::runtime_error& e) {
      log.push_back(std::string("caught: ") + e.what());
    }
    // Waiting once more after the catch shows that the scheduler still resumes a parent whose
    // child has failed.
    co_await NextFrame{};
    log.push_back("parent done");
  };
  tasks.Start(parent());
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"caught: chip data missing", "parent done"}));
  EXPECT_EQ(tasks.runningCount(), 0u);
  EXPECT_TRUE(capture.lines().empty()) << "a caught failure is not logged";
}

INSTANTIATE_TEST_SUITE_P(FailurePoints, ChildFailureTest,
                         ::testing::Values(ChildFailureCase{"ChildAtOnce", 1, false},
                                           ChildFailureCase{"ChildAfterAWait", 1, true},
                                           ChildFailureCase{"GrandchildAtOnce", 2, false},
                                           ChildFailureCase{"GrandchildAfterAWait", 2, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(TaskSchedulerTest, AnUncaughtFailureStopsTheParentAndIsLoggedWithNameAndOwner) {
  test::LogCapture capture;
  Scene scene;
  GameObject* board = scene.CreateObject("Board");
  clock.BeginFrame();
  auto cascade = [&]() -> Task {
    co_await Failing(true);
    log.push_back("never");
  };
  int ticks = 0;
  auto counting = [&]() -> Task {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  };
  uint64_t id = tasks.Start(cascade(), board, "merge cascade");
  tasks.Start(counting());
  Frames(3);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(tasks.IsRunning(id));
  // One tick in Start and one in each of the three frames, although the other task failed in the
  // first of them.
  EXPECT_EQ(ticks, 4) << "the frame loop goes on";
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0],
            "task " + std::to_string(id) + " \"merge cascade\" of Board failed: chip data missing");
}

TEST_F(TaskSchedulerTest, AFailingWaitConditionEndsOnlyThatTaskAndIsLogged) {
  test::LogCapture capture;
  clock.BeginFrame();
  bool throw_now = false;
  auto waiting = [&]() -> Task {
    // The condition returns false at the start and in the first frame, so the exception comes from
    // a later check of a task that is already waiting.
    co_await Until{[&]() -> bool {
      if (throw_now) throw std::out_of_range("no such row");
      return false;
    }};
    log.push_back("never");
  };
  uint64_t id = tasks.Start(waiting(), nullptr, "row wait");
  Frame();
  throw_now = true;
  Frame();
  EXPECT_FALSE(tasks.IsRunning(id));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(capture.Contains("\"row wait\" failed in its wait condition: no such row"));
  // A condition checked again after its failure would throw again and add a second log line.
  Frame();
  EXPECT_EQ(capture.lines().size(), 1u);
}

// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
  // A reference, so the flag must outlive the coroutine frame.
  bool& destroyed;
  ~FrameGuard() { destroyed = true; }
};

// A window-like component that runs one ticker for as long as it is shown.
class Ticker : public Component {
 public:
  // Must be set before the component is first enabled, as OnEnable uses it without a check.
  TaskScheduler* tasks = nullptr;
  int ticks = 0;
  int runs = 0;

 protected:
  // Passing this as owner is what ends the run when the component is hidden; the class has no stop
  // code of its own.
  void OnEnable() override { tasks->Start(Run(), this); }

 private:
  Task Run() {
    ++runs;
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  }
};

TEST_F(TaskSchedulerTest, HidingAndShowingInOneFrameLeavesExactlyOneRun) {
  Scene scene;
  GameObject* window = scene.CreateObject("UI_Window");
  // Inactive while the component is added, so OnEnable does not run before tasks is set.
  window->SetActive(false);
  auto* ticker = window->AddComponent<Ticker>();
  ticker->tasks = &tasks;
  clock.BeginFrame();
  window->SetActive(true);
  Frame();
  // No frame runs between hiding and showing, so the old run has to end at the hiding itself. If
  // it waited for the next pass, two runs would tick side by side.
  window->SetActive(false);
  window->SetActive(true);
  EXPECT_EQ(ticker->runs, 2);
  EXPECT_EQ(tasks.runningCount(), 1u);
  int before = ticker->ticks;
  Frames(3);
  EXPECT_EQ(ticker->ticks, before + 3) << "one tick per frame, not two";
}

TEST_F(TaskSchedulerTest, DeactivationOrTeardownEndsTheOwnersTasksAtOnce) {
  enum class Ending { kDisabled, kObjectDeactivated, kDestroyed };
  for (Ending ending : {Ending::kDisabled, Ending::kObjectDeactivated, Ending::kDestroyed}) {
    SCOPED_TRACE(static_cast<int>(ending));
    Scene scene;
    class Owner : public Component {};
    GameObject* o = scene.CreateObject("o");
    auto* owner = o->AddComponent<Owner>();
    clock.BeginFrame();
    bool frame_destroyed = false;
    auto work = [&]() -> Task {
      // Lives in the coroutine frame and thus reports the destruction of the frame, not just that
      // the task is no longer counted.
      FrameGuard guard{frame_destroyed};
      for (;;) co_await NextFrame{};
    };
    tasks.Start(work(), owner);
    // No Frame follows any of the three endings, so the task must end within these calls.
    if (ending == Ending::kDisabled) owner->SetEnabled(false);
    if (ending == Ending::kObjectDeactivated) o->SetActive(false);
    if (ending == Ending::kDestroyed) {
      GameObject::Destroy(o);
      scene.FlushDestroyed();
    }
    EXPECT_TRUE(frame_destroyed) << "before any resume pass";
    EXPECT_EQ(tasks.runningCount(), 0u);
  }
}

TEST_F(TaskSchedulerTest, AStartForAnInactiveOwnerEndsAfterItsFirstStep) {
  Scene scene;
  class Owner : public Component {};
  GameObject* o = scene.CreateObject("o");
  o->SetActive(false);
  auto* owner = o->AddComponent<Owner>();
  clock.BeginFrame();
  auto work = [this]() -> Task {
    log.push_back("first step");
    co_await NextFrame{};
    log.push_back("never");
  };
  // The first step runs although the owner is inactive, but the task is dropped at its first wait
  // and Start returns 0 instead of an id.
  EXPECT_EQ(tasks.Start(work(), owner), 0u);
  EXPECT_EQ(tasks.runningCount(), 0u);
  Frame();
  EXPECT_EQ(log, std::vector<std::string>{"first step"});
}

TEST_F(TaskSchedulerTest, AnOwnerDeactivatedAfterItsSchedulerIsGoneIsSafe) {
  Scene scene;
  class Owner : public Component {};
  GameObject* o = scene.CreateObject("o");
  auto* owner = o->AddComponent<Owner>();
  // Held by pointer so that it can be destroyed while the owner, with a task started for it, lives
  // on.
  auto scheduler = std::make_unique<TaskScheduler>(clock);
  clock.BeginFrame();
  auto work = []() -> Task {
    for (;;) co_await NextFrame{};
  };
  scheduler->Start(work(), owner);
  scheduler.reset();
  // Both calls would normally end the owner's tasks, so they must cope with a scheduler that no
  // longer exists.
  owner->SetEnabled(false);
  o->SetActive(false);
  EXPECT_FALSE(owner->isActiveAndEnabled());
}

}  // namespace
}  // namespace engine
