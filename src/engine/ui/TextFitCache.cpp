#include "engine/ui/TextFitCache.h"

namespace engine {

TextFitCache& TextFitCache::Shared() {
  // The engine runs on one thread; each thread that lays out text keeps sizes of its own.
  thread_local TextFitCache cache;
  return cache;
}

std::optional<int> TextFitCache::Find(const Key& key) {
  auto it = sizes_.find(key);
  if (it != sizes_.end()) return it->second;
  ++misses_;
  return std::nullopt;
}

void TextFitCache::Store(Key key, int size) {
  if (sizes_.size() >= kCapacity) sizes_.clear();
  sizes_.insert_or_assign(std::move(key), size);
}

}  // namespace engine
