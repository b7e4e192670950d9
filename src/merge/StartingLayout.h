#pragma once

#include <array>
#include <vector>

#include "merge/ChipCell.h"
#include "merge/ChipGrid.h"
#include "merge/ChipRuleTables.h"
#include "merge/NearMatchShape.h"

namespace engine {
class Random;
}

// A near match planted by InitChipsPre: the pair on `anchor` and its right neighbour, the third
// chip on `third`.
struct PlantedNearMatch {
  ChipCell anchor{};
  ChipCell third{};
};

// The levels of a board being built, before the random fill.
class StartingLayout {
 public:
  static constexpr int kNearMatches = 3;
  static constexpr int kNearMatchLevel = 1;

  // Plants up to three near matches of level 1 on a board whose cells all wait for a level. Each
  // draws shapes at random among those not yet tried in this call; a shape takes its first anchor
  // (column by column, bottom-up) where neither pair cell touches a level-1 chip and the third
  // cell touches at most one. A shape that fits nowhere moves behind the ones left to draw, for
  // the rest of the call. Returns the near matches planted.
  static std::vector<PlantedNearMatch> InitChipsPre(
      ChipGrid& grid, engine::Random& random,
      const std::array<NearMatchShape, 10>& shapes = kNearMatchShapes);

  // Gives every cell its level from the layout.
  static void FillGuideLayout(ChipGrid& grid, const GuideLayout& layout = kGuideLayout);

 private:
  static bool PlantAtFirstAnchor(ChipGrid& grid, const NearMatchShape& shape,
                                 std::vector<PlantedNearMatch>& planted);
  static int LevelOneCount(const ChipGrid& grid, ChipCell cell);
};
