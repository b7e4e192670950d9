#pragma once

#include <vector>

#include "merge/CellList.h"
#include "merge/ChipCell.h"
#include "merge/ChipGenerator.h"
#include "merge/ChipGravity.h"
#include "merge/ForceCombo.h"

// One merge of a cascade and the fall and refill that followed it, in the order a window plays
// them: the group slides into its survivor (GatherPaths), the survivor levels up or the group is
// cleared, the chips above fall, a forced combo may change fallen chips, and the hidden rows are
// dealt new chips.
struct MergeStep {
  // The group's cells in search order; the first is the survivor's.
  CellList group;
  // The group's chips, in the same order.
  std::vector<int> chips;
  int level = 0;
  // The survivor's level after the merge; ChipGrid::kRecycled when the group was cleared.
  int newLevel = 0;
  int points = 0;
  DropResult drop;
  ForcedCombo forcedCombo;
  std::vector<ChipRefill> refills;
};

// What one move did, from the swap to the board at rest.
struct MoveReport {
  // False when the swap pointed off the visible board (or the run had ended): nothing moved, no
  // life was spent and the cascade did not run.
  bool swapped = false;
  // The swiped chip moved from `from` to `to`; its partner the other way.
  ChipCell from{};
  ChipCell to{};
  // The draw of this move that caps the forced combos (4 to 7); 0 when the run had ended.
  int comboRandom = 0;
  std::vector<MergeStep> merges;
  // Points of the move: the sum over its merges.
  int points = 0;
  int lifeAfter = 0;
  // No life is left at the end of the move.
  bool runEnded = false;
};
