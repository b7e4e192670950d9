#pragma once

#include <string>
#include <vector>

#include "rewards/RewardSource.h"
#include "rewards/RewardType.h"

class UserGroup_Record;

namespace engine {
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

// Shared user-interface utilities: notch height, weighted choice, feedback mail, the icon-and-text
// layout, input lock, the player's user group, the payout icon, and what every reward feature
// shares: random amounts and multipliers, the pack filter, the claim popups and reward texts.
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
  // The localised name of a reward type.
  static std::string GetRewardName(RewardType rewardType);
  // The amount as the counters show it: coins with thousands separators, cash and gift-card
  // balances as money, anything else as a plain number.
  static std::string FormatRewardNum(RewardType rewardType, int num);
  // Whether the type may be offered: with the pack-B switch off, nothing cash-like.
  static bool IsRewardAllowed(RewardType reward);

  // A random amount of the named type from the first tier of its DrawRewardBase row whose
  // ceiling the player's balance does not pass; 0 when no tier applies. Coins end in a zero.
  static int RandomRewardNum(const std::string& rewardType);
  // A weighted random multiplier of the named type's MultiplicityRewardCommon row; 1 without one.
  static int RandomMultiplicityRate(const std::string& rewardType);
  // A random prize type among the GiveawaysCommon rows whose fragments are below their limit.
  // With every prize at its limit: the cash card when it has a row, else the first row's prize.
  static RewardType RandomGiveawaysPrize();
  // Opens the claim popup of the reward with the popup's argument (delayed behind a showing popup
  // when `delay` is set). Coins spin the multiplier reel: on `rate` over `rates` when rate > 0,
  // else on a random multiplier of the "Gold" row. A key offer needs an ad when rate < 0. Types
  // without a claim popup open nothing. Nothing is credited here; the popup credits.
  static void OpenRewardWindow(RewardType rewardType, int rewardNum, RewardSource openBy, int rate,
                               const std::vector<int>& rates = {}, bool delay = false);
};
