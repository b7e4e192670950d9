/*
 * Works out the light's whole run in advance by stepping round the ring and noting a wait and a
 * slot per move.
 */
#include "rewards/GiveawaysLightRun.h"

int GiveawaysLightRun::NextSlot(int slot) {
  if (slot == 3) return 7;
  if (slot == 4) return 0;
  return slot < 3 ? slot + 1 : slot - 1;
}

std::vector<GiveawaysLightRun::Step> GiveawaysLightRun::Steps(int target) {
  std::vector<Step> steps;
  if (target < 0 || target >= kSlotCount) return steps;
  const int opposite = kSlotCount - 1 - target;
  float interval = kStartInterval;
  int slowSteps = kSlowSteps;
  int passes = kPasses;
  bool slowing = false;
  int lit = 0;
  while (slowSteps >= 0) {
    const float wait = interval;
    lit = NextSlot(lit);
    if (lit == target) --passes;
    // For target 0 the opposite slot is 7. After the third landing, the moves to 7, 6, 5, 4 and 0
    // wait 0.05, 0.15, 0.25, 0.35 and 0.45 s.
    if (passes < 1 && (lit == opposite || slowing)) {
      slowing = true;
      --slowSteps;
      interval += kSlowDownStep;
    }
    steps.push_back({wait, lit});
  }
  return steps;
}
