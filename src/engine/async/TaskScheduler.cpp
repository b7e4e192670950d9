/*
 * Runs coroutines step by step from the frame loop. Start runs a task's first step at once; a step
 * that does not finish the task must call one of the Wait methods, which record on the current
 * Running entry when and where to go on. ResumeFrame and ResumeEndOfFrame resume the entries whose
 * wait is over. Finishing, failing, losing the owner and Cancel all just set `cancelled`, and
 * Sweep destroys the marked frames later.
 */
#include "engine/async/TaskScheduler.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Set only while ResumeOne runs a step, so code inside a task can reach its scheduler; null
// otherwise.
thread_local TaskScheduler* current_scheduler = nullptr;
}

TaskScheduler::TaskScheduler(const Clock& clock)
    : clock_(clock), self_(std::make_shared<TaskScheduler*>(this)) {}

TaskScheduler::~TaskScheduler() {
  // Frames torn down below may deactivate owners; their callbacks must find no scheduler.
  self_.reset();
  // Taken out of the member first, so a Cancel call from a frame's destructor finds an empty list,
  // not the one being walked.
  auto tasks = std::move(tasks_);
  tasks_.clear();
  for (auto& r : tasks)
    if (r->root) r->root.destroy();
}

TaskScheduler* TaskScheduler::Current() {
  return current_scheduler;
}

// Returns 0 when nothing is left running: for an invalid task, one that finished or failed in its
// first step, or one whose owner is lost.
uint64_t TaskScheduler::Start(Task task, Object* owner, std::string name) {
  if (!task.valid()) return 0;
  auto record = std::make_unique<Running>();
  record->id = next_id_++;
  record->name = std::move(name);
  record->root = task.Release();
  record->owner = owner;
  record->has_owner = owner != nullptr;
  record->resume_point = record->root;
  // The watch and the list entry come before the first step, so a deactivation or Cancel during
  // that step reaches this task.
  if (owner) WatchOwner(owner);
  // The entry lives on the heap, so this reference holds even if the step starts more tasks and
  // tasks_ grows.
  Running& r = *record;
  tasks_.push_back(std::move(record));
  ResumeOne(r);
  // An owner that is not active (or stopped being so in the first step) ends the task now.
  if (OwnerLost(r)) r.cancelled = true;
  // Read before the sweep, which may free the entry.
  uint64_t id = r.cancelled ? 0 : r.id;
  SweepUnlessResuming();
  return id;
}

// The callback holds a weak_ptr, so it does nothing once the scheduler is gone. Owners that are
// not components get no watch; for them OwnerLost looks only at destruction.
void TaskScheduler::WatchOwner(Object* owner) {
  auto* component = dynamic_cast<Component*>(owner);
  if (!component) return;
  component->WatchDeactivation(this, [self = std::weak_ptr<TaskScheduler*>(self_)](Component& c) {
    if (auto scheduler = self.lock()) (*scheduler)->CancelOwnedBy(&c);
  });
}

void TaskScheduler::Cancel(uint64_t id) {
  for (auto& r : tasks_)
    if (r->id == id) r->cancelled = true;
  SweepUnlessResuming();
}

void TaskScheduler::CancelOwnedBy(const Object* owner) {
  for (auto& r : tasks_)
    if (r->has_owner && r->owner.Get() == owner) r->cancelled = true;
  SweepUnlessResuming();
}

// A cancelled task can stay in the list until the next sweep, so it is filtered out here.
bool TaskScheduler::IsRunning(uint64_t id) const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [id](const auto& r) { return r->id == id && !r->cancelled; });
}

size_t TaskScheduler::runningCount() const {
  return std::count_if(tasks_.begin(), tasks_.end(), [](const auto& r) { return !r->cancelled; });
}

bool TaskScheduler::OwnerLost(const Running& r) const {
  if (!r.has_owner) return false;
  Object* owner = r.owner.Get();
  if (!owner) return true;
  auto* component = dynamic_cast<Component*>(owner);
  return component && !component->isActiveAndEnabled();
}

bool TaskScheduler::IsDue(Running& r, bool end_of_frame) {
  switch (r.wait) {
    case WaitKind::kEndOfFrame:
      return end_of_frame;
    case WaitKind::kSeconds:
      return !end_of_frame && clock_.time() >= r.until;
    case WaitKind::kRealSeconds:
      return !end_of_frame && clock_.realTime() >= r.until;
    case WaitKind::kNextFrame:
      // A wait begun in frame 10 is over in frame 11 at the earliest, even if another pass runs
      // within frame 10.
      return !end_of_frame && clock_.frameCount() > r.wait_frame;
    case WaitKind::kUntil:
      return !end_of_frame && ConditionHolds(r);
    case WaitKind::kNone:
      return false;
  }
  return false;
}

bool TaskScheduler::ConditionHolds(Running& r) {
  // The condition runs on the frame loop, outside the coroutine: its failure ends the task here.
  try {
    return r.condition();
  } catch (...) {
    Log::Error("{} failed in its wait condition: {}", Describe(r),
               Task::FailureMessage(std::current_exception()));
    r.cancelled = true;
    return false;
  }
}

void TaskScheduler::ResumeOne(Running& r) {
  // Cleared first, so that kNone after the step shows that the task called no Wait method.
  r.wait = WaitKind::kNone;
  r.condition = nullptr;
  // Saved and restored because a step can call Start, which runs another task's first step inside
  // this one.
  Running* previous = resuming_;
  TaskScheduler* previous_scheduler = current_scheduler;
  resuming_ = &r;
  current_scheduler = this;
  r.resume_point.resume();
  resuming_ = previous;
  current_scheduler = previous_scheduler;
  // The step may have resumed an awaited inner task; only the end of the root coroutine ends the
  // whole task.
  if (r.root.done()) {
    r.cancelled = true;
    if (const std::exception_ptr& failure = r.root.promise().failure)
      Log::Error("{} failed: {}", Describe(r), Task::FailureMessage(failure));
  } else if (r.wait == WaitKind::kNone) {
    Log::Error("{} suspended on something the frame loop cannot resume; cancelled", Describe(r));
    r.cancelled = true;
  }
}

void TaskScheduler::ResumeDue(bool end_of_frame) {
  // Tasks started during this pass wait for the next one; index loop because starts append.
  size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    Running& r = *tasks_[i];
    if (r.cancelled) continue;
    if (OwnerLost(r)) {
      r.cancelled = true;
      continue;
    }
    if (IsDue(r, end_of_frame)) ResumeOne(r);
  }
  Sweep();
}

void TaskScheduler::ResumeFrame() {
  ResumeDue(false);
}

void TaskScheduler::ResumeEndOfFrame() {
  ResumeDue(true);
}

void TaskScheduler::SweepUnlessResuming() {
  // The frame being resumed cannot be destroyed under itself; the pass sweeps when it ends.
  if (!resuming_) Sweep();
}

void TaskScheduler::Sweep() {
  // Destroying a frame can run destructors that cancel other tasks: take the list out first.
  std::vector<std::unique_ptr<Running>> finished;
  // Stable, so the remaining tasks are still resumed in the order they were started.
  auto split = std::stable_partition(tasks_.begin(), tasks_.end(),
                                     [](const auto& r) { return !r->cancelled; });
  std::move(split, tasks_.end(), std::back_inserter(finished));
  tasks_.erase(split, tasks_.end());
  for (auto& r : finished) r->root.destroy();
}

// Valid only inside a step, as resuming_ is null outside one; with nested starts it is the
// innermost task.
TaskScheduler::Running& TaskScheduler::Resuming() {
  return *resuming_;
}

void TaskScheduler::WaitSeconds(std::coroutine_handle<> h, double seconds, bool realtime) {
  Running& r = Resuming();
  r.wait = realtime ? WaitKind::kRealSeconds : WaitKind::kSeconds;
  // Kept as an absolute time: 0.5 seconds asked for at 12.0 are over in the first ResumeFrame pass
  // where the clock reads 12.5 or more.
  r.until = (realtime ? clock_.realTime() : clock_.time()) + seconds;
  r.resume_point = h;
}

void TaskScheduler::WaitNextFrame(std::coroutine_handle<> h) {
  Running& r = Resuming();
  r.wait = WaitKind::kNextFrame;
  r.wait_frame = clock_.frameCount();
  r.resume_point = h;
}

// Needs no frame number: a pass visits each task once, so a wait begun during the end-of-frame
// pass lasts until the next one.
void TaskScheduler::WaitEndOfFrame(std::coroutine_handle<> h) {
  Running& r = Resuming();
  r.wait = WaitKind::kEndOfFrame;
  r.resume_point = h;
}

// The condition is not tested here but by ResumeFrame, once per pass until it holds.
void TaskScheduler::WaitUntil(std::coroutine_handle<> h, std::function<bool()> condition) {
  Running& r = Resuming();
  r.wait = WaitKind::kUntil;
  r.condition = std::move(condition);
  r.resume_point = h;
}

// Gives, for example, task 7 "fade" of a destroyed owner; the name and owner parts drop out when
// there are none.
std::string TaskScheduler::Describe(const Running& r) const {
  std::string text = "task " + std::to_string(r.id);
  if (!r.name.empty()) text += " \"" + r.name + "\"";
  if (!r.has_owner) return text;
  Object* owner = r.owner.Get();
  if (!owner) return text + " of a destroyed owner";
  if (auto* component = dynamic_cast<Component*>(owner))
    return text + " of " + component->gameObject().Path();
  if (auto* object = dynamic_cast<GameObject*>(owner)) return text + " of " + object->Path();
  return text;
}

}  // namespace engine
