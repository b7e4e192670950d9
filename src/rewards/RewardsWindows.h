#pragma once

// The windows of the rewards and mini-games. The application registers them at start-up, as it
// does the windows of every other subsystem.
class RewardsWindows {
 public:
  static void Register();
};
