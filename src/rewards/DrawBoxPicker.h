#pragma once

#include <functional>
#include <vector>

#include "rewards/RewardType.h"

class DrawBox_Record;

namespace engine {
class Random;
}

// Which DrawBox row the next opened box of the nine-box draw holds. Nothing is fixed in advance:
// each opening draws its row under rules that give the first three boxes two gold boxes and the
// first six three, make the third and sixth box (and sometimes the first) a multiplier box whose
// multiplier the next box's currency takes, and force a row on the box counts listed in its
// BlackBox. Without pack B every box is the first gold row under its limit. One visit of the
// window is one run of picks, from StartVisit on.
class DrawBoxPicker {
 public:
  static constexpr const char* kGoldName = "Gold";
  static constexpr const char* kRateName = "Rate";
  // The first box is a multiplier box with this chance in a hundred.
  static constexpr int kFirstBoxRatePercent = 30;
  static constexpr int kMinRate = 3;
  static constexpr int kMaxRate = 5;

  // What the picks read of the player at the moment of a pick.
  struct Player {
    std::function<bool()> isPackB;
    // Box clicks ever, the click being served included.
    std::function<int()> totalOpenBoxTimes;
    std::function<int(RewardType)> balanceOf;
  };

  DrawBoxPicker(Player player, engine::Random& random);

  // The sheet's rows in Id order; the gold and other lists keep those `allowed` passes.
  void SetRows(std::vector<const DrawBox_Record*> rows,
               const std::function<bool(RewardType)>& allowed);
  // A new visit: no row drawn yet, no gold, no multiplier pending.
  void StartVisit();
  // Notes the row of an opened box.
  void Record(const DrawBox_Record& row);

  // The row of the next box; null only when the sheet lacks the rows the rules need.
  const DrawBox_Record* PickBoxReward();
  const DrawBox_Record* QuotaPick(int leftTimes, int goldCount);
  const DrawBox_Record* WeightedBoxPick(bool hasGold);
  const DrawBox_Record* FirstGoldUnderLimit();
  const DrawBox_Record* PickCurrencyReward();
  const DrawBox_Record* FindRateRow() const;

  static RewardType TypeOf(const DrawBox_Record& row);
  static bool IsGold(const DrawBox_Record& row);
  static bool IsRate(const DrawBox_Record& row);

  std::vector<const DrawBox_Record*> mGoldRewards;
  std::vector<const DrawBox_Record*> mOtherRewards;
  std::vector<const DrawBox_Record*> mRewardList;
  int mGetGoldNum = 0;
  // The pending multiplier; 1 is none.
  int nRate = 1;

 private:
  bool IsHeldUpToLimit(const DrawBox_Record& row) const;
  bool IsForcedNow(const DrawBox_Record& row) const;
  // The weight walk over the candidates; null when they have no weight at all.
  const DrawBox_Record* WeightedAmong(const std::vector<const DrawBox_Record*>& candidates);

  Player player_;
  engine::Random& random_;
  std::vector<const DrawBox_Record*> rows_;
};
