/*
 * Turns move counts, scores and merge levels into reward decisions, keeping no state of its own.
 */
#include "merge/RewardPacing.h"

#include "merge/ChipGrid.h"

bool RewardPacing::EarnsKey(int changeMoves, int newPlayerSteps) {
  // Moves 10 and 20 qualify; 0 also divides evenly, so the count is raised before the call.
  return changeMoves % kKeyEveryMoves == 0 && newPlayerSteps <= 0;
}

bool RewardPacing::EarnsGiftBox(int movePoints) {
  return movePoints > kGiftBoxPoints;
}

bool RewardPacing::TakeScoreWheel(int gameAllScore, int& lastWheelGrade) {
  // 64 bits: a lifetime score near the int limit must not wrap the difference.
  if (static_cast<long long>(gameAllScore) - lastWheelGrade <= kWheelScoreStep) return false;
  // With a score of 250000 and a count of 0, successive calls leave 100000, then 200000, then
  // return false.
  lastWheelGrade += kWheelScoreStep;
  return true;
}

bool RewardPacing::MergeEarnsWheel(int newLevel) {
  return newLevel == ChipGrid::kRecycled || newLevel >= kWheelLevel;
}

RewardPacing::MoveReward RewardPacing::ChooseMoveReward(const MoveFlags& flags, bool runEnded,
                                                        bool giftBoxToShow) {
  if (runEnded) return MoveReward::None;
  if (flags.addKey) return MoveReward::Key;
  if (flags.showFourBox && !giftBoxToShow) return MoveReward::GiftBox;
  if (flags.showWheel) return MoveReward::Wheel;
  return MoveReward::None;
}
