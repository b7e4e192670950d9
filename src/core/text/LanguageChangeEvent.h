#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The listeners told when a language has been (re)loaded, one callback per owner. A listener
// removed while the event is being raised is not called any more in that round.
class LanguageChangeEvent {
 public:
  // Replaces the owner's callback, in its place, when it has one already.
  void Add(const void* owner, std::function<void()> callback);
  void Remove(const void* owner);
  bool Contains(const void* owner) const;
  size_t size() const { return listeners_.size(); }
  void Raise();

 private:
  struct Listener {
    const void* owner;
    std::function<void()> callback;
    uint64_t id;
  };
  std::vector<Listener> listeners_;
  uint64_t next_id_ = 0;
};
