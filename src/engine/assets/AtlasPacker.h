#pragma once

#include <optional>
#include <vector>

namespace engine {

// Places sprite rectangles on as few atlas pages as it can, and on as little page area: tallest
// first, each at the lowest free spot under the page's skyline, trying pages of several widths.
// Rectangles keep `padding` pixels from each other and from the page edges, room for edge
// extrusion.
class AtlasPacker {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };
  struct Placement {
    int page = 0;
    // Top-left corner on the page, y down.
    int x = 0;
    int y = 0;
  };
  struct Layout {
    std::vector<Placement> placements;  // in the order of the input sizes
    std::vector<Size> pages;            // each trimmed to what it uses
  };

  AtlasPacker(int max_page_size, int padding) : max_page_size_(max_page_size), padding_(padding) {}

  // nullopt when some rectangle does not fit on an empty page.
  std::optional<Layout> Pack(const std::vector<Size>& sizes) const;
  // Whether a rectangle of this size fits on an empty page.
  bool Fits(Size size) const;

 private:
  // The top of the used space from x over width, left to right, covering the page's width.
  struct Segment {
    int x = 0;
    int y = 0;
    int width = 0;
  };
  using Skyline = std::vector<Segment>;

  static bool IsSmaller(const Layout& a, const Layout& b);
  Layout PackInto(const std::vector<Size>& sizes, int page_width) const;
  std::optional<Placement> LowestSpot(const Skyline& skyline, Size size, int page_width) const;
  void Raise(Skyline& skyline, const Placement& at, Size size) const;

  int max_page_size_;
  int padding_;
};

}  // namespace engine
