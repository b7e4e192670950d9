#include "engine/assets/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace engine {

bool AtlasPacker::Fits(Size size) const {
  int room = max_page_size_ - 2 * padding_;
  return size.width > 0 && size.height > 0 && size.width <= room && size.height <= room;
}

std::optional<AtlasPacker::Layout> AtlasPacker::Pack(const std::vector<Size>& sizes) const {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
    return sizes[a].width > sizes[b].width;
  });

  Layout layout;
  layout.placements.resize(sizes.size());
  std::vector<Shelf> shelves;
  std::vector<int> page_bottom;  // where the next shelf of each page starts
  for (size_t index : order) {
    Size size = sizes[index];
    if (!Fits(size)) return std::nullopt;
    // The shelf that wastes the least height; shelves are taller first, so the first fit on a
    // page is rarely the best one.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves)
      if (size.height <= shelf.height && shelf.next_x + size.width + padding_ <= max_page_size_ &&
          (!best || shelf.height < best->height))
        best = &shelf;
    if (!best) {
      auto page = std::find_if(page_bottom.begin(), page_bottom.end(), [&](int bottom) {
        return bottom + size.height + padding_ <= max_page_size_;
      });
      if (page == page_bottom.end()) {
        page_bottom.push_back(padding_);
        layout.pages.push_back({});
        page = page_bottom.end() - 1;
      }
      shelves.push_back(
          {static_cast<int>(page - page_bottom.begin()), *page, size.height, padding_});
      *page += size.height + padding_;
      best = &shelves.back();
    }
    layout.placements[index] = {best->page, best->next_x, best->y};
    best->next_x += size.width + padding_;
    Size& page_size = layout.pages[best->page];
    page_size.width = std::max(page_size.width, best->next_x);
    page_size.height = std::max(page_size.height, best->y + size.height + padding_);
  }
  return layout;
}

}  // namespace engine
