/*
 * Routes the login hook of the Facebook cash popup to FacebookManager, which receives the popup's
 * success callback.
 */
#include "app/FacebookLoginHook.h"

#include <functional>
#include <utility>

#include "cashout/UI_GetCashFB.h"
#include "monetisation/FacebookManager.h"

void FacebookLoginHook::Install() {
  UI_GetCashFB::StartFacebookLogin = [](std::function<void()> onLoggedIn) {
    FacebookManager::Instance().Login(std::move(onLoggedIn));
  };
}
