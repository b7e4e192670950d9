/*
 * Keeps one timer per owner in _timers, plus the list _onUpdate that Tick walks. Adding and
 * removing keep the two in step. A timer that has completed stays in both until it is removed, so
 * HasTimer is still true for it.
 */
#include "core/runtime/TimerManager.h"

#include <algorithm>

void TimerManager::Add(const void* owner, bool tracks_life, engine::Weak<engine::Object> life,
                       float interval, int times, std::function<void()> callback, float delay,
                       std::function<void()> onCompleted, std::function<void()> onRelease) {
  auto it = _timers.find(owner);
  std::shared_ptr<Timer> timer;
  if (it != _timers.end()) {
    // An owner's existing timer is set up again in place and keeps its position in the update
    // order; its former onRelease is replaced without being called.
    timer = it->second.timer;
    it->second.tracks_life = tracks_life;
    it->second.life = std::move(life);
  } else {
    timer = std::make_shared<Timer>();
    _timers[owner] = Entry{timer, tracks_life, std::move(life)};
    auto hooks = std::make_shared<Hooks>(*_onUpdate);
    hooks->emplace_back(owner, timer);
    _onUpdate = std::move(hooks);
  }
  // Comes last because Setup may run the callback at once, and that callback can then already
  // find, pause or remove this timer.
  timer->Setup(interval, times, std::move(callback), delay, std::move(onCompleted),
               std::move(onRelease));
}

void TimerManager::Tick(float dt) {
  // Done before ticking, so a timer whose owner was destroyed since the last frame does not fire
  // again.
  DropTimersOfDestroyedOwners();
  // Holding the old list keeps its timers alive while callbacks change _onUpdate. One removed
  // during the loop is already Invalid, so its Tick does nothing.
  std::shared_ptr<const Hooks> snapshot = _onUpdate;
  for (const auto& [owner, timer] : *snapshot) timer->Tick(dt);
}

void TimerManager::DropTimersOfDestroyedOwners() {
  // Owners are collected first, since RemoveTimer erases from the map being walked.
  std::vector<const void*> gone;
  for (const auto& [owner, entry] : _timers)
    if (entry.tracks_life && !entry.life) gone.push_back(owner);
  for (const void* owner : gone) RemoveTimer(owner);
}

void TimerManager::Unhook(const void* owner) {
  auto hooks = std::make_shared<Hooks>(*_onUpdate);
  std::erase_if(*hooks, [owner](const auto& hook) { return hook.first == owner; });
  _onUpdate = std::move(hooks);
}

void TimerManager::RemoveTimer(const void* owner) {
  auto it = _timers.find(owner);
  if (it == _timers.end()) return;
  std::shared_ptr<Timer> timer = it->second.timer;
  _timers.erase(it);
  Unhook(owner);
  // Runs after the entry and hook are gone, so an onRelease that adds a timer for the same owner
  // gets a new one.
  timer->Release();
}

void TimerManager::RemoveAllTimers() {
  // Emptied before any release callback runs, so timers added by those callbacks are kept.
  auto timers = std::move(_timers);
  _timers.clear();
  _onUpdate = std::make_shared<Hooks>();
  for (auto& [owner, entry] : timers) entry.timer->Release();
}

void TimerManager::PauseTimer(const void* owner) {
  auto it = _timers.find(owner);
  if (it != _timers.end()) it->second.timer->Pause();
}

void TimerManager::ResumeTimer(const void* owner) {
  auto it = _timers.find(owner);
  if (it != _timers.end()) it->second.timer->Resume();
}

const Timer* TimerManager::GetTimer(const void* owner) const {
  auto it = _timers.find(owner);
  return it == _timers.end() ? nullptr : it->second.timer.get();
}
