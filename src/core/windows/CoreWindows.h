#pragma once

// The windows of the application core: the loading screen and the settings window. The
// application registers them at start-up, as it does the windows of every other subsystem.
class CoreWindows {
 public:
  static void Register();
};
