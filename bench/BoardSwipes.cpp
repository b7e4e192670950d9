/*
 * Draws swipes by rejection: random ones until one stays on the visible board, and for merging
 * swipes, until a trial swap leaves a group.
 */
#include "BoardSwipes.h"

#include "engine/base/Random.h"
#include "merge/ChipGrid.h"
#include "merge/GroupSearch.h"

BoardSwipe RandomBoardSwipe(engine::Random& player) {
  BoardSwipe swipe{};
  do {
    swipe.cell = {player.Range(0, ChipGrid::kColumns), player.Range(0, ChipGrid::kVisibleRows)};
    // A rejected step discards its cell too, so a corner cell, with two outward steps, is not
    // favoured.
    swipe.step = kNeighbourSteps[static_cast<size_t>(player.Range(0, 4))];
  } while (!ChipGrid::OnVisibleBoard(Neighbour(swipe.cell, swipe.step)));
  return swipe;
}

BoardSwipe MergingBoardSwipe(const ChipGrid& grid, engine::Random& player) {
  constexpr int kTries = 40;
  BoardSwipe swipe{};
  for (int i = 0; i < kTries; ++i) {
    swipe = RandomBoardSwipe(player);
    // Each try swaps a fresh copy, leaving the caller's grid untouched.
    ChipGrid swapped = grid;
    swapped.Swap(swipe.cell, Neighbour(swipe.cell, swipe.step));
    if (GroupSearch::HasSameGroup(swapped)) return swipe;
  }
  return swipe;
}
