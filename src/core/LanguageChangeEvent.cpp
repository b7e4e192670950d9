/*
 * Keeps at most one callback for each owner and calls them in the order they were added.
 */
#include "core/LanguageChangeEvent.h"

#include <algorithm>

void LanguageChangeEvent::Add(const void* owner, std::function<void()> callback) {
  Remove(owner);
  listeners_.push_back({owner, std::move(callback), next_id_++});
}

void LanguageChangeEvent::Remove(const void* owner) {
  std::erase_if(listeners_, [owner](const Listener& l) { return l.owner == owner; });
}

bool LanguageChangeEvent::Contains(const void* owner) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [owner](const Listener& l) { return l.owner == owner; });
}

void LanguageChangeEvent::Raise() {
  // Callbacks may add or remove listeners; the round covers those present when it began.
  std::vector<Listener> round = listeners_;
  // A listener removed by an earlier callback is skipped. One that was removed and added again has
  // a new id, so it too waits for the next Raise.
  for (const Listener& listener : round)
    if (IsCurrent(listener)) listener.callback();
}

bool LanguageChangeEvent::IsCurrent(const Listener& listener) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.id == listener.id; });
}
