/*
 * Pins down the rules that decide which reward a move brings: a key, gift boxes or the wheel. The
 * rules are static functions, so the tests pass in plain counters and scores and need no board.
 * Separate tests cover the conditions that earn each reward, and the last one covers how the
 * earned flags are reduced to a single reward. TakeScoreWheel alone changes its argument, moving
 * the score of the last wheel forward when it grants one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "merge/ChipGrid.h"
#include "merge/RewardPacing.h"

namespace {

using MoveReward = RewardPacing::MoveReward;

TEST(RewardPacingTest, AKeyComesEveryTenthMoveOnceTheNewPlayersMovesAreOver) {
  struct Case {
    int changeMoves;
    int newPlayerSteps;
    bool key;
  };
  // Move 0 counts as a multiple of ten and earns a key. A positive count of new-player steps
  // blocks the key even on move 10, while zero or a negative count does not.
  const Case cases[] = {
      {9, 0, false},  {10, 0, true},  {11, 0, false}, {20, 0, true},
      {10, 1, false}, {10, -3, true}, {0, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RewardPacing::EarnsKey(c.changeMoves, c.newPlayerSteps), c.key)
        << "move " << c.changeMoves << ", new-player steps " << c.newPlayerSteps;
}

// The limit is inclusive: 20000 points are enough and 19999 are not.
TEST(RewardPacingTest, TheGiftBoxesNeedAMoveOfTwentyThousandPoints) {
  EXPECT_FALSE(RewardPacing::EarnsGiftBox(0));
  EXPECT_FALSE(RewardPacing::EarnsGiftBox(19999));
  EXPECT_TRUE(RewardPacing::EarnsGiftBox(20000));
}

TEST(RewardPacingTest, TheScoreWheelComesOnceTheLifetimeScoreIsMoreThanAStepAhead) {
  struct Case {
    int allScore;
    int lastWheel;
    bool wheel;
    int lastWheelAfter;
  };
  // The lead must be greater than 100000, so a lead of exactly that much earns nothing. A grant
  // moves the mark by one step and not up to the score: from 100000 with a score of 250000 it goes
  // to 200000. The last row has a lead of 4147483647, more than a 32-bit int can hold.
  const Case cases[] = {
      {100000, 0, false, 0},
      {100001, 0, true, 100000},
      {200000, 100000, false, 100000},
      {250000, 100000, true, 200000},
      // Far ahead: one step per move.
      {450000, 0, true, 100000},
      {std::numeric_limits<int>::max(), -2000000000, true, -1999900000},
  };
  for (const Case& c : cases) {
    // A local copy is passed because the call writes to it. A refused wheel must leave it
    // unchanged.
    int lastWheel = c.lastWheel;
    EXPECT_EQ(RewardPacing::TakeScoreWheel(c.allScore, lastWheel), c.wheel) << c.allScore;
    EXPECT_EQ(lastWheel, c.lastWheelAfter) << c.allScore;
  }
}

TEST(RewardPacingTest, AScoreFarAheadEarnsOneWheelAtEachMoveUntilCaughtUp) {
  int lastWheel = 0;
  int wheels = 0;
  // The mark goes to 100000, 200000 and 300000 in the first three moves. The lead is then 50000,
  // so the other seven moves add nothing.
  for (int move = 0; move < 10; ++move) wheels += RewardPacing::TakeScoreWheel(350000, lastWheel);
  EXPECT_EQ(wheels, 3);
  EXPECT_EQ(lastWheel, 300000);
}

TEST(RewardPacingTest, MergesToLevelNineOrTenOrClearingTenAskForTheWheel) {
  // Level 1 is left out because a merge result is at least level 2.
  for (int level = 2; level <= 10; ++level)
    EXPECT_EQ(RewardPacing::MergeEarnsWheel(level), level >= 9) << level;
  EXPECT_TRUE(RewardPacing::MergeEarnsWheel(ChipGrid::kRecycled)) << "a cleared level-10 group";
}

TEST(RewardPacingTest, TheEndOfAMoveGrantsOneRewardTheKeyFirst) {
  struct Case {
    const char* name;
    RewardPacing::MoveFlags flags;
    bool runEnded;
    bool giftBoxToShow;
    MoveReward reward;
  };
  // The flags are listed as key, gift box, wheel, which is also their priority. Gift boxes still
  // waiting to be shown block only the gift box reward, so an earned wheel moves up in its place.
  // A run that has ended overrides every flag.
  const Case cases[] = {
      {"nothing earned", {}, false, false, MoveReward::None},
      {"the tenth move's key beats its gift boxes",
       {true, true, true},
       false,
       false,
       MoveReward::Key},
      {"gift boxes before the wheel", {false, true, true}, false, false, MoveReward::GiftBox},
      {"gift boxes still up: the wheel instead",
       {false, true, true},
       false,
       true,
       MoveReward::Wheel},
      {"gift boxes still up and no wheel", {false, true, false}, false, true, MoveReward::None},
      {"the wheel alone", {false, false, true}, false, false, MoveReward::Wheel},
      {"an ended run grants nothing", {true, true, true}, true, false, MoveReward::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RewardPacing::ChooseMoveReward(c.flags, c.runEnded, c.giftBoxToShow), c.reward)
        << c.name;
}

}  // namespace
