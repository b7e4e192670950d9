#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Weak.h"

namespace engine {

class Clock;
class Component;
class Object;

// Runs tasks on the frame loop. Each task may have an owner: it is cancelled when the owner is
// destroyed, or, for a component owner, the moment the component stops being active and enabled.
// A task that ends with an exception nobody awaited is logged with its name and owner; the
// failure never leaves the frame loop.
class TaskScheduler {
 public:
  explicit TaskScheduler(const Clock& clock);
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Runs the task now up to its first wait. Returns an id for Cancel (0 if it finished at once).
  // The name, when given, tells the log what failed.
  uint64_t Start(Task task, Object* owner = nullptr, std::string name = {});
  void Cancel(uint64_t id);
  void CancelOwnedBy(const Object* owner);
  bool IsRunning(uint64_t id) const;
  // Tasks neither finished nor cancelled.
  size_t runningCount() const;

  // Frame loop: waits on time, frames and conditions, then end-of-frame waits.
  void ResumeFrame();
  void ResumeEndOfFrame();

  // Used by the awaitables below.
  void WaitSeconds(std::coroutine_handle<> h, double seconds, bool realtime);
  void WaitNextFrame(std::coroutine_handle<> h);
  void WaitEndOfFrame(std::coroutine_handle<> h);
  void WaitUntil(std::coroutine_handle<> h, std::function<bool()> condition);
  static TaskScheduler* Current();

 private:
  enum class WaitKind { kNone, kSeconds, kRealSeconds, kNextFrame, kEndOfFrame, kUntil };
  struct Running {
    uint64_t id = 0;
    std::string name;
    Task::Handle root;
    Weak<Object> owner;
    bool has_owner = false;
    WaitKind wait = WaitKind::kNone;
    std::coroutine_handle<> resume_point;
    double until = 0.0;
    int64_t wait_frame = 0;
    std::function<bool()> condition;
    bool cancelled = false;
  };

  void WatchOwner(Object* owner);
  bool OwnerLost(const Running& r) const;
  bool IsDue(Running& r, bool end_of_frame);
  bool ConditionHolds(Running& r);
  void ResumeOne(Running& r);
  void ResumeDue(bool end_of_frame);
  void SweepUnlessResuming();
  void Sweep();
  Running& Resuming();
  std::string Describe(const Running& r) const;

  const Clock& clock_;
  // Records keep their address while tasks start other tasks during a resume.
  std::vector<std::unique_ptr<Running>> tasks_;
  uint64_t next_id_ = 1;
  Running* resuming_ = nullptr;
  // Owner components hold a callback into this scheduler; it reads this to know it still exists.
  std::shared_ptr<TaskScheduler*> self_;
};

struct Seconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    TaskScheduler::Current()->WaitSeconds(h, seconds, false);
  }
  void await_resume() const noexcept {}
};

// Seconds of unscaled time.
struct RealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    TaskScheduler::Current()->WaitSeconds(h, seconds, true);
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    TaskScheduler::Current()->WaitNextFrame(h);
  }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    TaskScheduler::Current()->WaitEndOfFrame(h);
  }
  void await_resume() const noexcept {}
};

// The scheduler gets a copy of the condition: gcc 12 may await a shallow copy of a named awaiter,
// and moving out of that copy would leave the awaiter and the scheduler owning one callable.
struct Until {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<> h) const {
    TaskScheduler::Current()->WaitUntil(h, condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
