#pragma once

#include <string>
#include <vector>

#include "rewards/RewardType.h"

class UserGroup_Record;

namespace engine {
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

// Shared user-interface utilities: notch height, weighted choice, feedback mail, the icon-and-text
// layout, input lock, the player's user group, the payout icon and the reward pictures.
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
  // After the current frame is drawn, centres the icon and the text side by side on their parent
  // with `gap` between them (no gap when either is hidden). The text takes its preferred width,
  // at most its own width.
  static void LayoutIconAndText(engine::RectTransform& icon, engine::Text& text, float gap);
  // The UserGroup row of the player's GroupId, else the first row; nullptr without rows.
  static const UserGroup_Record* GetUserGroup();
  // "Icon_" + the payout name of the player's country, from the cash-out cards atlas.
  static const engine::Sprite* GetPayoutIcon();
  // The picture of a reward type: "reward_" + its name from its atlas; a cash card shows the
  // payout's card.
  static const engine::Sprite* GetRewardSprite(RewardType rewardType);
};
