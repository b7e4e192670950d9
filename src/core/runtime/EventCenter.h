#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/controller/LazySingleton.h"
#include "engine/scene/Object.h"
#include "engine/scene/Weak.h"

// The typed message bus. Listeners register per message class and per owner; an owner has at most
// one handler per class. The handler list of a class is replaced as a whole on every change, so a
// handler that subscribes or unsubscribes during a send takes effect from the next send. An owner
// that is a scene object is followed: once it is destroyed its handlers are dropped, never called,
// even when it forgot to unsubscribe.
class EventCenter : public LazySingleton<EventCenter> {
 public:
  template <class M, class Owner>
  static void Subscribe(Owner* owner, std::function<void(const M&)> handler) {
    engine::Weak<engine::Object> life;
    if constexpr (std::is_base_of_v<engine::Object, Owner>) life = owner;
    Instance().Add(typeid(M), Listener{owner, std::is_base_of_v<engine::Object, Owner>, life,
                                       [h = std::move(handler)](const void* m) {
                                         h(*static_cast<const M*>(m));
                                       }});
  }
  template <class M>
  static void Unsubscribe(const void* owner) {
    Instance().Remove(typeid(M), owner);
  }
  template <class M>
  static void Send(const M& message) {
    Instance().Deliver(typeid(M), &message);
  }
  // Sends a default message; nothing is created when the class has no handler group.
  template <class M>
  static void SendNew() {
    if (!Instance().HasGroup(typeid(M))) return;
    M message{};
    Instance().Deliver(typeid(M), &message);
  }
  static void ClearHandlers() { Instance().mTypeEventDict.clear(); }
  // Handlers whose owner still exists.
  template <class M>
  static size_t HandlerCount() {
    return Instance().CountHandlers(typeid(M));
  }

 private:
  struct Listener {
    const void* owner = nullptr;
    bool tracksLife = false;
    engine::Weak<engine::Object> life;
    std::function<void(const void*)> handler;

    bool OwnerGone() const { return tracksLife && !life; }
  };
  struct HandlerGroup {
    std::vector<Listener> OnReceives;
  };

  void Add(const std::type_info& type, Listener listener);
  void Remove(const std::type_info& type, const void* owner);
  void Deliver(const std::type_info& type, const void* message);
  void DropListenersOfDestroyedOwners(const std::type_info& type);
  bool HasGroup(const std::type_info& type) const { return mTypeEventDict.count(type) > 0; }
  size_t CountHandlers(const std::type_info& type) const;

  std::unordered_map<std::type_index, std::shared_ptr<const HandlerGroup>> mTypeEventDict;
};
