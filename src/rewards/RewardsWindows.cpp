#include "rewards/RewardsWindows.h"

#include "core/windows/WindowClasses.h"

void RewardsWindows::Register() {}
