/*
 * Connects the cash-out to the rest of the application at start-up: the link object is installed,
 * then the window classes are registered.
 */
#include "cashout/CashOutWindows.h"

#include <memory>

#include "cashout/CashOutManagerLink.h"
#include "cashout/UI_AmazonCashOut.h"
#include "cashout/UI_CashCashOut.h"
#include "cashout/UI_CashOutAnyState.h"
#include "cashout/UI_CashOutHelp.h"
#include "cashout/UI_GetCash.h"
#include "cashout/UI_GetCashFB.h"
#include "cashout/UI_GoldCashOut.h"
#include "cashout/UI_NewPlayerActive.h"
#include "cashout/UI_NewPlayerEditInfo.h"
#include "core/windows/WindowClasses.h"

void CashOutWindows::Register() {
  CashOutLink::Install(std::make_unique<CashOutManagerLink>());
  // These nine classes are the ones named in kCashOutWindowNames; a window added here needs its
  // name there, and the array's size raised.
  WindowClasses::Register<UI_CashOutAnyState>();
  WindowClasses::Register<UI_CashCashOut>();
  WindowClasses::Register<UI_AmazonCashOut>();
  WindowClasses::Register<UI_GoldCashOut>();
  WindowClasses::Register<UI_CashOutHelp>();
  WindowClasses::Register<UI_GetCash>();
  WindowClasses::Register<UI_GetCashFB>();
  WindowClasses::Register<UI_NewPlayerActive>();
  WindowClasses::Register<UI_NewPlayerEditInfo>();
}
