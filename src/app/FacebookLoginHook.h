#pragma once

// Connects the Facebook bonus popup to the social login: its claim button logs in through
// FacebookManager, and the bonus is paid when the login succeeds.
class FacebookLoginHook {
 public:
  // Installs the login for the current game.
  static void Install();
};
