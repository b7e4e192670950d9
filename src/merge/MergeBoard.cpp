/*
 * Plays the chip game's rules on one grid. A swap or a prop changes the grid and then runs the
 * cascade, which repeats search, merge, fall and refill until the search finds no group. The list
 * moveChips links these steps: the search takes chips from its front, a merge removes the chips it
 * recycles, and the fall receives it for the next search. Life and the combo cap outlast a move.
 */
#include "merge/MergeBoard.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/base/Random.h"
#include "merge/GroupSearch.h"
#include "merge/PropRules.h"

namespace {

// The chip may be missing from the list, since the search has already dropped those it took from
// the front.
void RemoveFirst(std::vector<int>& chips, int chip) {
  auto it = std::find(chips.begin(), chips.end(), chip);
  if (it != chips.end()) chips.erase(it);
}

}  // namespace

MergeBoard::MergeBoard(const MergeScoreTable& scoreTable) : scoreTable_(scoreTable) {}

void MergeBoard::BuildGuideBoard(const GuideLayout& layout) {
  grid_.WaitForLevels();
  StartingLayout::FillGuideLayout(grid_, layout);
}

std::vector<PlantedNearMatch> MergeBoard::BuildRandomBoard(engine::Random& random) {
  grid_.WaitForLevels();
  std::vector<PlantedNearMatch> planted = StartingLayout::InitChipsPre(grid_, random);
  generator_.FillRandomLevels(grid_, random);
  return planted;
}

MoveReport MergeBoard::SwapChips(ChipCell cell, int dx, int dy, engine::Random& random,
                                 bool forceComboOn) {
  MoveReport report;
  report.lifeAfter = life_.value();
  report.runEnded = life_.IsOver();
  if (report.runEnded || !grid_.IsAtRest()) return report;
  // The upper bound is exclusive, hence the + 1: the draw gives 4 to 7.
  comboRandom_ = random.Range(kComboRandomMin, kComboRandomMax + 1);
  report.comboRandom = comboRandom_;
  const ChipCell target{cell.x + dx, cell.y + dy};
  if (!IsStep(dx, dy) || !ChipGrid::OnVisibleBoard(cell) || !ChipGrid::OnVisibleBoard(target))
    return report;

  grid_.Swap(cell, target);
  report.swapped = true;
  report.from = cell;
  report.to = target;
  // Spent before the cascade, where each merge gives one back. With one life left, a swap that
  // merges once goes 1, 0, 1, so whether the run has ended is read only after the cascade.
  life_.Change(-1);
  // After the swap the swiped chip stands on the target, so its group is searched first.
  std::vector<int> moveChips = {grid_.ChipAt(target), grid_.ChipAt(cell)};
  RunCascade(report.merges, report.points, moveChips, random, forceComboOn);
  report.lifeAfter = life_.value();
  report.runEnded = life_.IsOver();
  return report;
}

bool MergeBoard::IsStep(int dx, int dy) {
  return std::abs(dx) + std::abs(dy) == 1;
}

PropReport MergeBoard::UseProp(PropSelectStatus prop, ChipCell cell, engine::Random& random,
                               bool forceComboOn) {
  PropReport report;
  report.prop = prop;
  report.cell = cell;
  report.lifeAfter = life_.value();
  if (life_.IsOver() || !grid_.IsAtRest() || !ChipGrid::OnVisibleBoard(cell) ||
      !PropRules::TakesProp(prop, grid_.Level(cell)))
    return report;
  report.applied = true;
  report.chip = grid_.ChipAt(cell);
  std::vector<int> moveChips;
  if (prop == PropSelectStatus::Bome) {
    grid_.RecycleChip(cell);
    DropAndRefill(report.removal, moveChips, 0, random, forceComboOn);
  } else {
    report.newLevel = grid_.Level(cell) + PropRules::LevelChange(prop);
    grid_.SetLevel(cell, report.newLevel);
  }
  // After a level change moveChips is still empty, so the first search goes straight to the board
  // scan.
  RunCascade(report.merges, report.points, moveChips, random, forceComboOn);
  report.lifeAfter = life_.value();
  return report;
}

void MergeBoard::RunCascade(std::vector<MergeStep>& merges, int& points,
                            std::vector<int>& moveChips, engine::Random& random,
                            bool forceComboOn) {
  for (;;) {
    const CellList group = GroupSearch::FindGroupToMerge(grid_, moveChips);
    if (group.empty()) return;
    MergeStep step = Merge(group, moveChips);
    points += step.points;
    life_.Change(1);
    // This step is not in the list yet, hence the + 1. With a cap of 4, the falls after merges 1
    // to 3 may force a combo and the fourth may not.
    DropAndRefill(step, moveChips, static_cast<int>(merges.size()) + 1, random, forceComboOn);
    merges.push_back(std::move(step));
  }
}

// The other chips slide into the survivor and are recycled in group order; the survivor goes up
// one level, or is recycled too when the group was of the top level.
MergeStep MergeBoard::Merge(const CellList& group, std::vector<int>& moveChips) {
  MergeStep step;
  step.group = group;
  step.level = grid_.Level(group[0]);
  // The chips are read before the recycling below empties their cells.
  for (ChipCell cell : group) step.chips.push_back(grid_.ChipAt(cell));
  for (size_t i = 1; i < group.size(); ++i) RemoveFirst(moveChips, grid_.RecycleChip(group[i]));
  if (step.level >= ChipGrid::kTopLevel) {
    RemoveFirst(moveChips, grid_.RecycleChip(group[0]));
    step.newLevel = ChipGrid::kRecycled;
  } else {
    step.newLevel = step.level + 1;
    grid_.SetLevel(group[0], step.newLevel);
  }
  step.points = scoreTable_.MergeScore(step.newLevel, static_cast<int>(group.size()));
  return step;
}

void MergeBoard::DropAndRefill(MergeStep& step, std::vector<int>& moveChips, int mergesInMove,
                               engine::Random& random, bool forceComboOn) {
  step.drop = ChipGravity::DropChips(grid_, moveChips);
  // A combo is forced only when the fall left no group by itself, and before the refill deals new
  // chips.
  if (forceComboOn && mergesInMove < comboRandom_ && !GroupSearch::HasSameGroup(grid_))
    step.forcedCombo = ForceCombo(grid_, step.drop.dropInArea);
  step.refills = generator_.RefillChips(grid_, random);
}
