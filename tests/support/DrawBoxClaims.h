#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "rewards/RewardSource.h"
#include "rewards/RewardType.h"

// Claim popups standing in for the real ones in the nine-box draw's scenarios: each notes the
// reward it was asked to pay and can be closed again, so that a test goes on opening boxes. A
// game started with AssetRoot among its asset roots finds their templates (and the DrawBox sheet
// given, when one is).
class DrawBoxClaims {
 public:
  struct Request {
    std::string window;
    RewardType type = RewardType::Empty;
    int num = 0;
    RewardSource openBy = RewardSource::MainMenu;
  };

  // A folder with the stand-ins' templates (unless `standIns` is false: the real popups then
  // show) and, unless `drawBoxSheet` is empty, that CSV text as the DrawBox sheet.
  static std::filesystem::path AssetRoot(const std::string& drawBoxSheet, bool standIns = true);
  // Registers the stand-ins in the game running now, and forgets earlier requests.
  static void Register();
  static std::vector<Request>& Requests();
  // Closes every stand-in that is showing.
  static void CloseOpenClaims();
};
