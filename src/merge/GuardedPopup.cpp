#include "merge/GuardedPopup.h"

#include <utility>

#include "core/windows/UIManager.h"

bool GuardedPopup::Open(GameStatic<bool>& flag, const std::string& className, std::any msg) {
  // Set before the window shows, so that it finds its own flag set.
  flag = true;
  if (UIManager::Instance().OpenWindow(className, std::move(msg), nullptr, false)) return true;
  flag = false;
  return false;
}
