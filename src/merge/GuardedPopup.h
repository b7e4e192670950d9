#pragma once

#include <any>
#include <string>

#include "core/controller/GameStatic.h"

// Opens a reward window under its popup flag. The flag is set while the window is up and the
// window clears it when it closes; a window that does not open (its template is missing, say)
// leaves the flag clear, or every later reward would wait for a close that never comes.
class GuardedPopup {
 public:
  // Whether the window opened.
  static bool Open(GameStatic<bool>& flag, const std::string& className, std::any msg = {});
};
