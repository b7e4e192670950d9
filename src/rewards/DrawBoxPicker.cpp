/*
 * Picks what the next box holds from what was recorded earlier in the visit. The caller sets the
 * rows, starts a visit, then for each box asks PickBoxReward and hands the opened row to Record;
 * picking alone moves neither the count of boxes nor that of gold. PickBoxReward chooses the rule,
 * and nRate carries a multiplier from one pick to the next.
 */
#include "rewards/DrawBoxPicker.h"

#include <utility>

#include "core/runtime/EnumNames.h"
#include "core/tables/records/DrawBox_Record.h"
#include "engine/base/Random.h"

DrawBoxPicker::DrawBoxPicker(Player player, engine::Random& random)
    : player_(std::move(player)), random_(random) {}

void DrawBoxPicker::SetRows(std::vector<const DrawBox_Record*> rows,
                            const std::function<bool(RewardType)>& allowed) {
  // The filter shapes the gold and other lists only; rows_ keeps the full sheet, which FindRateRow
  // and PickCurrencyReward search. The state of the current visit is not reset here.
  rows_ = std::move(rows);
  mGoldRewards.clear();
  mOtherRewards.clear();
  for (const DrawBox_Record* row : rows_) {
    if (!allowed(TypeOf(*row))) continue;
    (IsGold(*row) ? mGoldRewards : mOtherRewards).push_back(row);
  }
}

void DrawBoxPicker::StartVisit() {
  mRewardList.clear();
  mGetGoldNum = 0;
  nRate = 1;
}

void DrawBoxPicker::Record(const DrawBox_Record& row) {
  if (IsGold(row)) ++mGetGoldNum;
  mRewardList.push_back(&row);
}

const DrawBox_Record* DrawBoxPicker::PickBoxReward() {
  if (!player_.isPackB()) return FirstGoldUnderLimit();
  // The box after a multiplier box takes its multiplier, so it holds currency.
  if (nRate >= 2) return PickCurrencyReward();
  // The currency branch above leaves nRate as it is, so picks keep going there until it is set
  // below 2, as StartVisit does.
  nRate = 1;
  const int drawn = static_cast<int>(mRewardList.size());
  // The count covers boxes already recorded, so 2 and 5 mean the third and the sixth box. The
  // chance is rolled for the first box alone.
  if (drawn == 2 || drawn == 5 || (drawn == 0 && random_.Range(0, 100) < kFirstBoxRatePercent)) {
    nRate = random_.Range(kMinRate, kMaxRate + 1);
    return FindRateRow();
  }
  if (drawn <= 2) return QuotaPick(3 - drawn, 2);
  if (drawn <= 5) return QuotaPick(6 - drawn, 3);
  return WeightedBoxPick(true);
}

// Gold until the group of boxes holds `goldCount` gold boxes, drawn freely while the boxes left
// in the group still leave room for the missing ones.
const DrawBox_Record* DrawBoxPicker::QuotaPick(int leftTimes, int goldCount) {
  if (mGetGoldNum == goldCount) return WeightedBoxPick(false);
  // With one box drawn and no gold yet, leftTimes is 2 and two gold boxes are missing: 2 < 2
  // fails, so gold is taken. With one gold box already, 1 < 2 holds and the draw is free.
  if (goldCount - mGetGoldNum < leftTimes) return WeightedBoxPick(true);
  return FirstGoldUnderLimit();
}

const DrawBox_Record* DrawBoxPicker::WeightedBoxPick(bool hasGold) {
  std::vector<const DrawBox_Record*> candidates;
  if (hasGold) candidates = mGoldRewards;
  candidates.insert(candidates.end(), mOtherRewards.begin(), mOtherRewards.end());
  std::vector<const DrawBox_Record*> open;
  for (const DrawBox_Record* row : candidates) {
    if (IsHeldUpToLimit(*row) || row->Weight() <= 0) continue;
    // A forced row wins without a draw, but only if it passed the limit and weight test above.
    // Gold rows come first among the candidates, so they beat other rows forced on the same count.
    if (IsForcedNow(*row)) return row;
    open.push_back(row);
  }
  if (const DrawBox_Record* picked = WeightedAmong(open)) return picked;
  // With nothing open, the last of the other rows serves even if it is at its limit.
  return mOtherRewards.empty() ? nullptr : mOtherRewards.back();
}

const DrawBox_Record* DrawBoxPicker::FirstGoldUnderLimit() {
  const int gold = player_.balanceOf(RewardType::Gold);
  // Sheet order decides here, not weight. With 500 gold held, a row limited to 500 is passed over;
  // when every row is, the last gold row serves.
  for (const DrawBox_Record* row : mGoldRewards)
    if (row->Limit() <= 0 || row->Limit() > gold) return row;
  return mGoldRewards.empty() ? nullptr : mGoldRewards.back();
}

// Any currency row of the sheet, whatever the pack, its limit or its forced counts.
const DrawBox_Record* DrawBoxPicker::PickCurrencyReward() {
  std::vector<const DrawBox_Record*> currencies;
  for (const DrawBox_Record* row : rows_) {
    const RewardType type = TypeOf(*row);
    if (type == RewardType::Gold || type == RewardType::Cash || type == RewardType::Amazon)
      currencies.push_back(row);
  }
  if (const DrawBox_Record* picked = WeightedAmong(currencies)) return picked;
  return currencies.empty() ? nullptr : currencies.front();
}

const DrawBox_Record* DrawBoxPicker::FindRateRow() const {
  for (const DrawBox_Record* row : rows_)
    if (IsRate(*row)) return row;
  return nullptr;
}

RewardType DrawBoxPicker::TypeOf(const DrawBox_Record& row) {
  return ParseEnumName<RewardType>(row.Name()).value_or(RewardType::Empty);
}

bool DrawBoxPicker::IsGold(const DrawBox_Record& row) {
  return row.Name() == kGoldName;
}

bool DrawBoxPicker::IsRate(const DrawBox_Record& row) {
  return row.Name() == kRateName;
}

bool DrawBoxPicker::IsHeldUpToLimit(const DrawBox_Record& row) const {
  return row.Limit() > 0 && player_.balanceOf(TypeOf(row)) >= row.Limit();
}

bool DrawBoxPicker::IsForcedNow(const DrawBox_Record& row) const {
  const int boxCount = player_.totalOpenBoxTimes() + 1;
  for (int forced : row.BlackBox())
    if (forced == boxCount) return true;
  return false;
}

const DrawBox_Record* DrawBoxPicker::WeightedAmong(
    const std::vector<const DrawBox_Record*>& candidates) {
  int sum = 0;
  for (const DrawBox_Record* row : candidates) sum += row->Weight();
  if (candidates.empty() || sum <= 0) return nullptr;
  // With weights 20, 30 and 50 and r at 45, the first row leaves 25 and the second takes it to -5,
  // so the second is picked. A row of weight 0 cannot turn r negative and is not picked this way.
  int r = random_.Range(0, sum);
  for (const DrawBox_Record* row : candidates) {
    r -= row->Weight();
    if (r < 0) return row;
  }
  return candidates.back();
}
