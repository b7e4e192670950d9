#include "cashout/CashOutWindows.h"

#include <memory>

#include "cashout/CashOutManagerLink.h"
#include "core/windows/WindowClasses.h"

void CashOutWindows::Register() {
  CashOutLink::Install(std::make_unique<CashOutManagerLink>());
}
