#pragma once

// What one showing of the gem reward window offers: the cash in the box and whether opening the
// box needs a rewarded ad. `windowIndex` is the place of the showing in the repeating cycle of
// four that starts with the fifth gem reward (0 before it).
struct GemOffer {
  int windowIndex = 0;
  int cash = 0;
  bool needAd = false;
};
