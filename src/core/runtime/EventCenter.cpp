/*
 * Keeps one shared, read-only handler list per message type. Adding, removing and dropping
 * destroyed owners each copy the list, change the copy and swap it in, while Deliver walks the
 * list it started with. Messages travel as untyped pointers; the type key ensures that a handler
 * casts back to the class that was sent.
 */
#include "core/runtime/EventCenter.h"

#include <algorithm>

#include "core/controller/TypeName.h"
#include "engine/base/Log.h"

void EventCenter::Add(const std::type_info& type, Listener listener) {
  // A destroyed owner's address may come back as a new owner: forget the old one first.
  DropListenersOfDestroyedOwners(type);
  auto it = mTypeEventDict.find(type);
  auto group = std::make_shared<HandlerGroup>();
  if (it != mTypeEventDict.end()) {
    const auto& current = it->second->OnReceives;
    bool known = std::any_of(current.begin(), current.end(),
                             [&](const Listener& entry) { return entry.owner == listener.owner; });
    // A repeated subscription keeps the owner's first handler and discards the new one.
    if (known) return;
    *group = *it->second;
  }
  group->OnReceives.push_back(std::move(listener));
  mTypeEventDict[type] = std::move(group);
}

void EventCenter::Remove(const std::type_info& type, const void* owner) {
  auto it = mTypeEventDict.find(type);
  if (it == mTypeEventDict.end()) return;
  auto group = std::make_shared<HandlerGroup>(*it->second);
  auto removed = std::remove_if(group->OnReceives.begin(), group->OnReceives.end(),
                                [owner](const Listener& entry) { return entry.owner == owner; });
  if (removed == group->OnReceives.end()) return;
  // The group stays in the map even when this empties it, so HasGroup still answers true for the
  // type.
  group->OnReceives.erase(removed, group->OnReceives.end());
  it->second = std::move(group);
}

void EventCenter::Deliver(const std::type_info& type, const void* message) {
  DropListenersOfDestroyedOwners(type);
  auto it = mTypeEventDict.find(type);
  if (it == mTypeEventDict.end()) return;
  // Holding the pointer keeps this list alive if a handler replaces or clears the map entry. A
  // handler removed during the send still gets this message as long as its owner lives.
  std::shared_ptr<const HandlerGroup> snapshot = it->second;
  // An earlier handler of this send may have destroyed a later owner: check each before calling.
  for (const Listener& listener : snapshot->OnReceives)
    if (!listener.OwnerGone()) listener.handler(message);
}

void EventCenter::DropListenersOfDestroyedOwners(const std::type_info& type) {
  auto it = mTypeEventDict.find(type);
  if (it == mTypeEventDict.end()) return;
  const auto& current = it->second->OnReceives;
  size_t gone = std::count_if(current.begin(), current.end(),
                              [](const Listener& entry) { return entry.OwnerGone(); });
  if (gone == 0) return;
  engine::Log::Warning(
      "EventCenter: dropped {} {} handler(s) of destroyed owners that never "
      "unsubscribed",
      gone, DemangledName(type));
  auto group = std::make_shared<HandlerGroup>(*it->second);
  std::erase_if(group->OnReceives, [](const Listener& entry) { return entry.OwnerGone(); });
  it->second = std::move(group);
}

size_t EventCenter::CountHandlers(const std::type_info& type) const {
  auto it = mTypeEventDict.find(type);
  if (it == mTypeEventDict.end()) return 0;
  const auto& current = it->second->OnReceives;
  // Being const, this only skips destroyed owners; their entries stay until the next Add or
  // Deliver for the type.
  return std::count_if(current.begin(), current.end(),
                       [](const Listener& entry) { return !entry.OwnerGone(); });
}
