#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/base/VirtualClock.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class TaskSchedulerTest : public ::testing::Test {
 protected:
  // One frame as the engine runs it: clock, frame waits, end-of-frame waits.
  void Frame() {
    clock.BeginFrame();
    tasks.ResumeFrame();
    tasks.ResumeEndOfFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  VirtualClock clock{DateTime::FromFields(2027, 1, 1), 0.1f};
  TaskScheduler tasks{clock};
  std::vector<std::string> log;
};

TEST_F(TaskSchedulerTest, RunsToFirstWaitAtStartThenWaitsSeconds) {
  clock.BeginFrame();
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
  EXPECT_EQ(ticks_a, 3);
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
  uint64_t self_id = 0;
  auto second = [this]() -> Task {
    log.push_back("second");
    co_return;
  };
  auto first = [&]() -> Task {
    co_await NextFrame{};
    tasks.Start(second());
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
  Frames(4);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(tasks.runningCount(), 0u);
}

}  // namespace
}  // namespace engine
