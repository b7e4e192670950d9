/*
 * Judges a prop by its kind and the chip's level alone; nothing on the board is read or changed.
 */
#include "merge/PropRules.h"

#include "merge/ChipGrid.h"

bool PropRules::TakesProp(PropSelectStatus prop, int level) {
  if (!ChipGrid::IsPlayableLevel(level)) return false;
  switch (prop) {
    case PropSelectStatus::Bome:
      return true;
    case PropSelectStatus::Plus:
      // Level 8 is raised to 10; level 9 is refused.
      return level <= kPlusTopLevel;
    case PropSelectStatus::Delete:
      return level >= kDeleteLowestLevel;
    case PropSelectStatus::None:
      break;
  }
  return false;
}

int PropRules::LevelChange(PropSelectStatus prop) {
  if (prop == PropSelectStatus::Plus) return kPlusLevels;
  if (prop == PropSelectStatus::Delete) return -kDeleteLevels;
  return 0;
}
