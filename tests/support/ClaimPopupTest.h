#pragma once

#include <string>
#include <vector>

#include "rewards/RewardType.h"
#include "support/ChipGameTest.h"

// The base of the claim popups' scenarios: the chip game up with its ads loaded, and the checks
// they share: balances, the ad placements sent to the statistics and the amounts the popups
// report to the nine-box draw.
class ClaimPopupTest : public ChipGameTest {
 protected:
  explicit ClaimPopupTest(const std::string& attribution = "Non-organic",
                          const std::string& language = "en");
  ~ClaimPopupTest() override;

  // Runs to the chip game and waits for the ads to load.
  void StartGame();
  // Closes the popups the game opened by itself (the sign-in calendar of a new day ...), so that
  // taps reach the game window.
  void ClosePopups();
  // Past the pop-in, whose mask takes the taps.
  void PassPopIn() { game_.Advance(0.6); }
  int Balance(RewardType type);
  // Whether an ad was asked for (shown or not) with this placement since the game started.
  bool AdAskedFor(const std::string& placement);
  bool Shown(const std::string& window) { return game_.IsActive(window); }

  // The amounts of every box reward claim message, in order.
  std::vector<int> boxClaims_;
};
