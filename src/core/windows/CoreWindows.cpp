/*
 * Puts the core window classes into the registry that UIManager searches by name.
 */
#include "core/windows/CoreWindows.h"

#include "core/windows/UI_Loading.h"
#include "core/windows/UI_Setting.h"
#include "core/windows/WindowClasses.h"

void CoreWindows::Register() {
  WindowClasses::Register<UI_Loading>();
  WindowClasses::Register<UI_Setting>();
}
