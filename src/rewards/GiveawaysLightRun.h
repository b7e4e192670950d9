#pragma once

#include <vector>

// The light's run round the ring of the eight giveaways slots (0 1 2 3 on top, 7 6 5 4 below,
// clockwise). It starts on slot 0 at a fast pace, lands on the target three times, and from the
// slot opposite the target slows down for four steps, coming to rest on the target.
class GiveawaysLightRun {
 public:
  static constexpr int kSlotCount = 8;
  static constexpr float kStartInterval = 0.05f;
  static constexpr float kSlowDownStep = 0.1f;
  static constexpr int kSlowSteps = 4;
  static constexpr int kPasses = 3;

  // One move of the light: wait this long, then light this slot.
  struct Step {
    float wait = 0;
    int slot = 0;
  };

  // The slot after `slot`, clockwise.
  static int NextSlot(int slot);
  // Every move from slot 0 to the rest on `target`; none for a target outside the ring.
  static std::vector<Step> Steps(int target);
};
