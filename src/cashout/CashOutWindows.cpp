#include "cashout/CashOutWindows.h"

#include "core/windows/WindowClasses.h"

void CashOutWindows::Register() {}
