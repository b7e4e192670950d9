/*
 * Keeps an ordered list with one callback per owner and calls them in that order when raised,
 * working from a snapshot of ids so that callbacks can change the list.
 */
#include "core/text/LanguageChangeEvent.h"

#include <algorithm>

void LanguageChangeEvent::Add(const void* owner, std::function<void()> callback) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [owner](const Listener& l) { return l.owner == owner; });
  // The id is kept, so an owner replaced before its turn is still called in the running round; one
  // removed and added again gets a new id and waits for the next.
  if (it != listeners_.end())
    it->callback = std::move(callback);
  else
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
  // Callbacks may add or remove listeners; the round covers those present when it began and
  // still present when their turn comes.
  std::vector<uint64_t> round;
  round.reserve(listeners_.size());
  for (const Listener& listener : listeners_) round.push_back(listener.id);
  for (uint64_t id : round) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [id](const Listener& l) { return l.id == id; });
    if (it == listeners_.end()) continue;
    // Runs a copy, because the callback may erase its own entry or make the vector reallocate,
    // destroying the stored function during the call.
    std::function<void()> callback = it->callback;
    callback();
  }
}
