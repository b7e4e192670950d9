#pragma once

// When the chip game hands out its rewards between moves. A move can earn a key (every tenth move
// of a board once a new player's first moves are over), the four gift boxes (a move of 20000
// points or more) and a score wheel (each time the lifetime score passes another 100000); its end
// grants at most one of them, the key first. A merge that makes a level-9 or level-10 chip, or
// clears level-10 chips, asks for the wheel at once.
class RewardPacing {
 public:
  static constexpr int kKeyEveryMoves = 10;
  // A move must score more than this for the gift boxes.
  static constexpr int kGiftBoxPoints = 19999;
  static constexpr int kWheelScoreStep = 100000;
  static constexpr int kWheelLevel = 9;

  // What the current move has earned; cleared when the next move starts.
  struct MoveFlags {
    bool addKey = false;
    bool showFourBox = false;
    bool showWheel = false;
  };

  enum class MoveReward { None, Key, GiftBox, Wheel };

  static bool EarnsKey(int changeMoves, int newPlayerSteps);
  static bool EarnsGiftBox(int movePoints);
  // One score wheel when the lifetime score is more than a step ahead of the last wheel counted;
  // the count moves one step on, so a score far ahead earns one more at each following move.
  static bool TakeScoreWheel(int gameAllScore, int& lastWheelGrade);
  // `newLevel` is the survivor's level after the merge, or ChipGrid::kRecycled for a cleared group.
  static bool MergeEarnsWheel(int newLevel);
  // The one reward the end of a move grants; nothing once the run has ended. The gift boxes are
  // passed over while a gift-box window is still up, and a wheel the move earned comes instead.
  static MoveReward ChooseMoveReward(const MoveFlags& flags, bool runEnded, bool giftBoxToShow);
};
