#pragma once

#include "merge/ChipCell.h"

class ChipGrid;

namespace engine {
class Random;
}

// The swipes the benchmarks play: a chip on a visible cell moved one step towards a neighbour
// that is also on the visible board.
struct BoardSwipe {
  ChipCell cell;
  ChipCell step;
};

// Any valid swipe, as a player swiping at random would make it; such swipes spend life fast and
// merge little.
BoardSwipe RandomBoardSwipe(engine::Random& player);

// A swipe that makes a merge, as a player looking for one would choose it; a random swipe when
// none is found within a few tries.
BoardSwipe MergingBoardSwipe(const ChipGrid& grid, engine::Random& player);
