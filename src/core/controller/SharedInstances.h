#pragma once

#include <functional>

// Keeps the reset hooks of the current game's shared state (every GameStatic that was written,
// which includes the lazy and scene singletons), so a fresh game can start in the same process, as
// tests do.
class SharedInstances {
 public:
  static void OnReset(std::function<void()> reset);
  // Runs every hook, newest first, and forgets them.
  static void ResetAll();
};
