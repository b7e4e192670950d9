#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/controller/LazySingleton.h"

// The typed message bus. Listeners register per message class and per owner; an owner has at most
// one handler per class. The handler list of a class is replaced as a whole on every change, so a
// handler that subscribes or unsubscribes during a send takes effect from the next send.
class EventCenter : public LazySingleton<EventCenter> {
 public:
  template <class M>
  static void Subscribe(const void* owner, std::function<void(const M&)> handler) {
    Instance().Add(typeid(M), owner,
                   [h = std::move(handler)](const void* m) { h(*static_cast<const M*>(m)); });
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
  template <class M>
  static size_t HandlerCount() {
    return Instance().CountHandlers(typeid(M));
  }

 private:
  using ErasedHandler = std::function<void(const void*)>;
  struct HandlerGroup {
    std::vector<std::pair<const void*, ErasedHandler>> OnReceives;
  };

  void Add(std::type_index type, const void* owner, ErasedHandler handler);
  void Remove(std::type_index type, const void* owner);
  void Deliver(std::type_index type, const void* message) const;
  bool HasGroup(std::type_index type) const { return mTypeEventDict.count(type) > 0; }
  size_t CountHandlers(std::type_index type) const;

  std::unordered_map<std::type_index, std::shared_ptr<const HandlerGroup>> mTypeEventDict;
};
