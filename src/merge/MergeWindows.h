#pragma once

// The windows of the chip game. The application registers them at start-up, as it does the
// windows of every other subsystem.
class MergeWindows {
 public:
  static void Register();
};
