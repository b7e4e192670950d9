#pragma once

#include <functional>

// Keeps the reset hooks of every shared instance (lazy singletons, static flags), so a fresh game
// can start in the same process, as tests do.
class SharedInstances {
 public:
  static void OnReset(std::function<void()> reset);
  // Runs every hook, newest first, and forgets them.
  static void ResetAll();
};
