#pragma once

#include <string>
#include <vector>

// Shared user-interface utilities: notch height, weighted choice, feedback mail, input lock.
class GameUtil {
 public:
  // Pixels hidden by a notch or cut-out at the top of the screen.
  static float NotchHeight();
  // A random index, each chosen with probability weight / sum.
  static int WeightedRandomIndex(const std::vector<int>& weights);
  // Opens a feedback mail to the support address with the player's details; nothing before the
  // player record exists.
  static void SendFeedbackMail();
  // The application's version, as the store shows it.
  static std::string AppVersion();
  // URL-escapes the text, with "%20" for blanks.
  static std::string EscapeForMail(const std::string& text);
  // Disables (true) or enables (false) hit testing of the whole user-interface canvas.
  static void SetInputBlocked(bool blocked);
};
