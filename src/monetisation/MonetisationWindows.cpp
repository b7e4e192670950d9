#include "monetisation/MonetisationWindows.h"

#include "core/windows/WindowClasses.h"
#include "monetisation/UI_ADMask.h"

void MonetisationWindows::Register() {
  WindowClasses::Register<UI_ADMask>();
}
