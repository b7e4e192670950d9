#pragma once

#include "merge/PropSelectStatus.h"

// Which chips a prop may be used on and what it does to a chip's level. The hammer takes any
// played chip off the board; plus raises a chip by two levels and so never goes past level 10;
// delete lowers a chip by one level and so never goes below level 1.
class PropRules {
 public:
  static constexpr int kPlusLevels = 2;
  static constexpr int kDeleteLevels = 1;
  static constexpr int kPlusTopLevel = 8;
  static constexpr int kDeleteLowestLevel = 2;

  // Whether a chip of this level shows the prop's marker and takes the prop.
  static bool TakesProp(PropSelectStatus prop, int level);
  // The change of level that plus or delete makes; 0 for the hammer and for no prop.
  static int LevelChange(PropSelectStatus prop);
};
