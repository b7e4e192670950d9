#pragma once

#include <vector>

#include "merge/ChipCell.h"
#include "merge/ChipGrid.h"
#include "merge/MoveReport.h"
#include "merge/PropSelectStatus.h"

// What one prop use did, from the touched chip to the board at rest. It costs no life; the
// merges of its cascade give life back as a move's do.
struct PropReport {
  // False when the prop does not take the chip on `cell`, the board was not at rest or the run
  // had ended: nothing changed.
  bool applied = false;
  PropSelectStatus prop = PropSelectStatus::None;
  ChipCell cell{};
  int chip = ChipGrid::kNoChip;
  // The chip's level after plus or delete; ChipGrid::kRecycled after the hammer.
  int newLevel = ChipGrid::kRecycled;
  // The hammer's fall and refill into the freed cell (its group and chips stay empty).
  MergeStep removal;
  std::vector<MergeStep> merges;
  int points = 0;
  int lifeAfter = 0;
};
