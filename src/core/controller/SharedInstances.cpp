/*
 * Keeps reset callbacks in one process-wide list and runs them in reverse order of registration,
 * each once.
 */
#include "core/controller/SharedInstances.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& Hooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

void SharedInstances::OnReset(std::function<void()> reset) {
  Hooks().push_back(std::move(reset));
}

void SharedInstances::ResetAll() {
  // Emptied before the hooks run, so one that registers again joins the next round.
  auto hooks = std::move(Hooks());
  Hooks().clear();
  for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
}
