#pragma once

#include <optional>
#include <vector>

namespace engine {

// Places sprite rectangles on as few atlas pages as it can, in shelves (rows) filled tallest
// first. Rectangles keep `padding` pixels from each other and from the page edges, room for edge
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
  struct Shelf {
    int page = 0;
    int y = 0;
    int height = 0;
    int next_x = 0;
  };

  int max_page_size_;
  int padding_;
};

}  // namespace engine
