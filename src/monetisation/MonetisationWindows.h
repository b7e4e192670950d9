#pragma once

// The windows of monetisation. The application registers them at start-up, as it does the
// windows of every other subsystem.
class MonetisationWindows {
 public:
  static void Register();
};
