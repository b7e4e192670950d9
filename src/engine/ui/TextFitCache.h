#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/FontLibrary.h"

namespace engine {

// Best-fit sizes already searched, shared by every text: a label laid out again, or another label
// with the same text in a box of the same size (a window opened again, rows of a list), finds
// its size without laying the text out at several sizes.
class TextFitCache {
 public:
  // Everything the fitted size depends on.
  struct Key {
    uint64_t fonts = 0;  // FontLibrary::serial()
    std::string text;
    std::string language;
    FontStyle style = FontStyle::kRegular;
    float line_spacing = 1.f;
    bool wraps = true;
    float width = 0.f;
    float height = 0.f;
    int min_size = 0;
    int max_size = 0;
    auto operator<=>(const Key&) const = default;
  };

  // Past this many sizes the cache starts over, so changing texts cannot grow it without end.
  static constexpr size_t kCapacity = 2048;

  static TextFitCache& Shared();

  std::optional<int> Find(const Key& key);
  void Store(Key key, int size);
  // Lookups that found nothing: each is a search.
  uint64_t misses() const { return misses_; }

 private:
  std::map<Key, int> sizes_;
  uint64_t misses_ = 0;
};

}  // namespace engine
