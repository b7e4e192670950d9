#include "core/runtime/EventCenter.h"

#include <algorithm>

void EventCenter::Add(std::type_index type, const void* owner, ErasedHandler handler) {
  auto it = mTypeEventDict.find(type);
  auto group = std::make_shared<HandlerGroup>();
  if (it != mTypeEventDict.end()) {
    const auto& current = it->second->OnReceives;
    bool known = std::any_of(current.begin(), current.end(),
                             [owner](const auto& entry) { return entry.first == owner; });
    if (known) return;
    *group = *it->second;
  }
  group->OnReceives.emplace_back(owner, std::move(handler));
  mTypeEventDict[type] = std::move(group);
}

void EventCenter::Remove(std::type_index type, const void* owner) {
  auto it = mTypeEventDict.find(type);
  if (it == mTypeEventDict.end()) return;
  auto group = std::make_shared<HandlerGroup>(*it->second);
  auto removed = std::remove_if(group->OnReceives.begin(), group->OnReceives.end(),
                                [owner](const auto& entry) { return entry.first == owner; });
  if (removed == group->OnReceives.end()) return;
  group->OnReceives.erase(removed, group->OnReceives.end());
  it->second = std::move(group);
}

void EventCenter::Deliver(std::type_index type, const void* message) const {
  auto it = mTypeEventDict.find(type);
  if (it == mTypeEventDict.end()) return;
  std::shared_ptr<const HandlerGroup> snapshot = it->second;
  for (const auto& [owner, handler] : snapshot->OnReceives) handler(message);
}

size_t EventCenter::CountHandlers(std::type_index type) const {
  auto it = mTypeEventDict.find(type);
  return it == mTypeEventDict.end() ? 0 : it->second->OnReceives.size();
}
