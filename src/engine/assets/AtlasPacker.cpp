#include "engine/assets/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

// How far apart the page widths tried are, in pixels.
constexpr int kWidthStep = 16;

long Area(const AtlasPacker::Size& size) {
  return static_cast<long>(size.width) * size.height;
}

}  // namespace

bool AtlasPacker::Fits(Size size) const {
  int room = max_page_size_ - 2 * padding_;
  return size.width > 0 && size.height > 0 && size.width <= room && size.height <= room;
}

// Pages are filled up to several widths; the layout with the fewest pages and, of those, the
// least area wins, as a page narrower than the limit often leaves less unused.
std::optional<AtlasPacker::Layout> AtlasPacker::Pack(const std::vector<Size>& sizes) const {
  if (!std::all_of(sizes.begin(), sizes.end(), [&](Size size) { return Fits(size); }))
    return std::nullopt;
  int widest = padding_;
  for (Size size : sizes) widest = std::max(widest, size.width + 2 * padding_);
  std::optional<Layout> best;
  for (int width = max_page_size_; width >= widest; width -= kWidthStep) {
    Layout layout = PackInto(sizes, width);
    if (!best || IsSmaller(layout, *best)) best = std::move(layout);
  }
  return best;
}

bool AtlasPacker::IsSmaller(const Layout& a, const Layout& b) {
  if (a.pages.size() != b.pages.size()) return a.pages.size() < b.pages.size();
  auto total = [](const Layout& layout) {
    long area = 0;
    for (const Size& page : layout.pages) area += Area(page);
    return area;
  };
  return total(a) < total(b);
}

// Tallest first, each at the lowest spot of the page's skyline (leftmost of equals); a sprite
// that fits nowhere on the open pages starts a new one.
AtlasPacker::Layout AtlasPacker::PackInto(const std::vector<Size>& sizes, int page_width) const {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
    return sizes[a].width > sizes[b].width;
  });
  Layout layout;
  layout.placements.resize(sizes.size());
  std::vector<Skyline> skylines;
  for (size_t index : order) {
    Size size = sizes[index];
    std::optional<Placement> spot;
    for (size_t page = 0; page < skylines.size() && !spot; ++page) {
      spot = LowestSpot(skylines[page], size, page_width);
      if (spot) spot->page = static_cast<int>(page);
    }
    if (!spot) {
      skylines.push_back({{padding_, padding_, page_width - padding_}});
      layout.pages.push_back({});
      spot = LowestSpot(skylines.back(), size, page_width);
      spot->page = static_cast<int>(skylines.size() - 1);
    }
    Raise(skylines[spot->page], *spot, size);
    layout.placements[index] = *spot;
    Size& page = layout.pages[spot->page];
    page.width = std::max(page.width, spot->x + size.width + padding_);
    page.height = std::max(page.height, spot->y + size.height + padding_);
  }
  return layout;
}

std::optional<AtlasPacker::Placement> AtlasPacker::LowestSpot(const Skyline& skyline, Size size,
                                                              int page_width) const {
  std::optional<Placement> best;
  int span = size.width + padding_;
  for (size_t first = 0; first < skyline.size(); ++first) {
    int x = skyline[first].x;
    if (x + span > page_width) break;
    int y = 0;
    for (size_t i = first; i < skyline.size() && skyline[i].x < x + span; ++i)
      y = std::max(y, skyline[i].y);
    if (y + size.height + padding_ > max_page_size_) continue;
    if (!best || y < best->y) best = Placement{0, x, y};
  }
  return best;
}

// The sprite and the padding after it become the skyline over their width.
void AtlasPacker::Raise(Skyline& skyline, const Placement& at, Size size) const {
  int left = at.x, right = at.x + size.width + padding_;
  Skyline raised;
  for (const Segment& segment : skyline) {
    int end = segment.x + segment.width;
    if (end <= left || segment.x >= right) {
      raised.push_back(segment);
      continue;
    }
    // Sprites start where a segment starts, so the segment at `left` is the first one covered.
    if (segment.x == left) raised.push_back({left, at.y + size.height + padding_, right - left});
    if (end > right) raised.push_back({right, segment.y, end - right});
  }
  skyline = std::move(raised);
}

}  // namespace engine
