#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks invoked together, as UI events (a button's click, a toggle's new value).
// Listeners added or removed while the signal is invoked take effect from the next invocation.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({next_id_, std::move(listener)});
    return next_id_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) e.listener(args...);
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int next_id_ = 1;
};

}  // namespace engine
