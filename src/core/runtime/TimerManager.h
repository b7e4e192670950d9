#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/controller/LazySingleton.h"
#include "core/runtime/Timer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Weak.h"

// Timers owned by objects, one per owner, advanced once per frame by the application controller.
// A timer whose owner is a scene object goes away when that object is destroyed.
class TimerManager : public LazySingleton<TimerManager> {
 public:
  // The callbacks are moved on into the timer (the performance check misreads the template).
  // NOLINTBEGIN(performance-unnecessary-value-param)
  template <class Owner>
  void AddTimer(Owner* owner, float interval, int times, std::function<void()> callback,
                float delay = 0, std::function<void()> onCompleted = nullptr,
                std::function<void()> onRelease = nullptr) {
    engine::Weak<engine::Object> life;
    if constexpr (std::is_base_of_v<engine::Object, Owner>) life = owner;
    Add(owner, std::is_base_of_v<engine::Object, Owner>, life, interval, times, std::move(callback),
        delay, std::move(onCompleted), std::move(onRelease));
  }
  // NOLINTEND(performance-unnecessary-value-param)
  void Tick(float dt);
  void RemoveTimer(const void* owner);
  void RemoveAllTimers();
  void PauseTimer(const void* owner);
  void ResumeTimer(const void* owner);

  bool HasTimer(const void* owner) const { return _timers.count(owner) > 0; }
  const Timer* GetTimer(const void* owner) const;

 private:
  struct Entry {
    std::shared_ptr<Timer> timer;
    bool tracks_life = false;
    engine::Weak<engine::Object> life;
  };
  using Hooks = std::vector<std::pair<const void*, std::shared_ptr<Timer>>>;

  void Add(const void* owner, bool tracks_life, engine::Weak<engine::Object> life, float interval,
           int times, std::function<void()> callback, float delay,
           std::function<void()> onCompleted, std::function<void()> onRelease);
  void Unhook(const void* owner);
  void DropTimersOfDestroyedOwners();

  std::map<const void*, Entry> _timers;
  // Replaced as a whole on every change, so changes made by a callback apply from the next frame.
  std::shared_ptr<const Hooks> _onUpdate = std::make_shared<Hooks>();
};
