/*
 * Registers this subsystem's window classes with the shared WindowClasses registry, one call per
 * class.
 */
#include "monetisation/MonetisationWindows.h"

#include "core/windows/WindowClasses.h"
#include "monetisation/UI_ADMask.h"
#include "monetisation/UI_Rate.h"

void MonetisationWindows::Register() {
  WindowClasses::Register<UI_ADMask>();
  WindowClasses::Register<UI_Rate>();
}
