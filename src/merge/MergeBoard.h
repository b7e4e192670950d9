#pragma once

#include <vector>

#include "merge/ChipCell.h"
#include "merge/ChipGenerator.h"
#include "merge/ChipGrid.h"
#include "merge/ChipLife.h"
#include "merge/ChipRuleTables.h"
#include "merge/MergeScoreTable.h"
#include "merge/MoveReport.h"
#include "merge/PropReport.h"
#include "merge/PropSelectStatus.h"
#include "merge/StartingLayout.h"

namespace engine {
class Random;
}

// The chip game's rules over one board: building it, and playing a move from the swap through
// every cascaded merge, fall and refill until the board is at rest, with the life the moves spend
// and the merges give back. A window animates the MoveReport it returns; the rules themselves
// hold no views and no timing. Every random draw comes from the source passed in.
class MergeBoard {
 public:
  explicit MergeBoard(const MergeScoreTable& scoreTable = kMergeScoreTable);

  // The first board of a new player: every cell from the fixed layout.
  void BuildGuideBoard(const GuideLayout& layout = kGuideLayout);
  // Any later board: three planted near matches of level 1, then random levels everywhere else.
  // The chips keep their cells; the candidate order of the generator carries over.
  std::vector<PlantedNearMatch> BuildRandomBoard(engine::Random& random);

  // One move: the chip on `cell` changes place with its neighbour one step (dx, dy) away, then the
  // cascade runs to rest. Every move draws its combo cap first; a swap off the visible board then
  // stops with nothing moved and no life spent. `forceComboOn` lets a fall force a combo (a new
  // player's first moves go without). A board that is not at rest, or a run that has ended, takes
  // no move.
  MoveReport SwapChips(ChipCell cell, int dx, int dy, engine::Random& random, bool forceComboOn);

  // A prop on the chip of a visible cell, at no cost of life. The hammer takes the chip off: the
  // chips above fall, the hidden rows refill and the cascade runs from the fallen chips. Plus and
  // delete change the chip's level and the cascade runs from a scan of the board. The combo cap of
  // the last move still holds for the forced combos.
  PropReport UseProp(PropSelectStatus prop, ChipCell cell, engine::Random& random,
                     bool forceComboOn);

  // A new run starts with full life.
  void StartNewRun() { life_.Refill(); }

  const ChipGrid& grid() const { return grid_; }
  const ChipGenerator& generator() const { return generator_; }
  int life() const { return life_.value(); }
  int comboRandom() const { return comboRandom_; }

 private:
  static constexpr int kComboRandomMin = 4;
  static constexpr int kComboRandomMax = 7;

  static bool IsStep(int dx, int dy);
  void RunCascade(std::vector<MergeStep>& merges, int& points, std::vector<int>& moveChips,
                  engine::Random& random, bool forceComboOn);
  MergeStep Merge(const CellList& group, std::vector<int>& moveChips);
  void DropAndRefill(MergeStep& step, std::vector<int>& moveChips, int mergesInMove,
                     engine::Random& random, bool forceComboOn);

  MergeScoreTable scoreTable_;
  ChipGrid grid_;
  ChipGenerator generator_;
  ChipLife life_;
  int comboRandom_ = 0;
};
