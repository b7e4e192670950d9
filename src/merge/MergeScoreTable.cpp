/*
 * Looks up a merge's points by the resulting level; five chips earn the base points plus two
 * extra-chip amounts.
 */
#include "merge/MergeScoreTable.h"

#include "merge/GroupSearch.h"

int MergeScoreTable::MergeScore(int levelAfter, int groupSize) const {
  if (levelAfter < 1 || levelAfter > static_cast<int>(basePoints.size())) return 0;
  const int extraChips = groupSize - static_cast<int>(GroupSearch::kMergeSize);
  return basePoints[levelAfter - 1] + pointsPerExtraChip[levelAfter - 1] * extraChips;
}
