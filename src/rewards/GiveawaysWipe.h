#pragma once

// The wipe of every prize fragment, due every eight days while the game runs: once a second it
// looks whether the wipe moment has passed and, if so, moves it eight days on and wipes.
class GiveawaysWipe {
 public:
  static constexpr float kCheckSeconds = 1;

  static void Start();
  static void WipeIfDue();
};
