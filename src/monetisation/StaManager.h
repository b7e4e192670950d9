#pragma once

#include <deque>
#include <nlohmann/json.hpp>
#include <string>

#include "cashout/CashOutKind.h"
#include "core/controller/LazySingleton.h"
#include "monetisation/StaEvent.h"

// The single sender of the game's own statistics. Each Send operation fills the properties of one
// event, SendEvent adds the player's running totals and hands it to the analytics client. The
// last three events are kept as text for the stuck-screen reports ("maybe_bug" after twenty
// touches without a window change, "bug_recover" at the next change). Impressions, clicks,
// revenue, the launch and the pack-B switch also feed the attribution milestones.
class StaManager : public LazySingleton<StaManager> {
 public:
  static constexpr const char* kPackBSentKey = "sta_pack_b";
  static constexpr int kTouchesForBugReport = 20;
  static constexpr size_t kLastEventCount = 3;

  // Start-up (once, before the pack-B request): sets up the analytics client, sends the
  // once-per-install "USER_FIRST" and starts the attribution milestones.
  void Init();
  // Records the event's text (not for the stuck-screen reports), adds the common properties,
  // tracks and flushes the event, and empties the properties.
  void SendEvent(StaEvent eventType);

  // Ads. `type` is "RewardedVideo", "Interstitial" or "Banner".
  void SendAdInventory(const std::string& type);
  void SendAdImpression(const std::string& type);
  void SendAdClick(const std::string& type);
  void SendAdRevenue(const std::string& type, const std::string& networkName,
                     const std::string& placement, double revenue,
                     const std::string& adUnitIdentifier);
  // `isRv`: 1 rewarded, 0 interstitial. Also remembers the placement for the revenue report.
  void SendAdResult(int isRv, const std::string& placement, bool ok);
  void SendStartAd(int isRv, const std::string& placement);

  // Start-up and the pack-B switch. SendPackB sends once per install, and only after Init.
  void SendOpen();
  void SendPackB();

  // The chip game.
  void SendStageEnd();
  void SendClearUp(const std::string& type);
  void SendItem(const std::string& name);
  void SendRoundBegin();
  void SendRoundEnd();
  void SendGuide(int nId);

  // Rewards and mini-games.
  void SendNineBox();
  void SendEnterNineBox();
  void SendLeaveNineBox();
  void SendWheelBegin(int nType);
  void SendWheelEnd(int nType);
  void SendGiveaways();
  void SendFourBox();
  void SendEnterFourBox();
  void SendLeaveFourBox(int nOpen);

  // Cash-out. `id` of SendRedeem is the tier's index (sent plus one); `id` of SendDoneRedeem
  // is the stage text ("完成任务阶段" or "完成审核阶段" followed by the stage number).
  void SendRedeem(int id, CashOutKind type);
  void SendDoneRedeem(const std::string& id, CashOutKind type);
  void SendNewbieId(const std::string& id);

  // Facebook.
  void SendFbClick();
  void SendFbOk();

  // Windows: `name` is the window's class name.
  void SendShowPage(const std::string& name);

  // One touch of the screen; the twentieth without a window change opens a stuck-screen report.
  void CountTouch();
  // The screen changed: the touch count restarts and an open stuck-screen report is closed.
  void CheckBugRecover();
  // Stores the attribution counters (focus loss, pause, quit).
  void SaveAfInfo();

  // The pack-B event was sent in this install (stored flag; setting it always stores 1).
  bool HasSetPackB() const;
  void SetHasSetPackB();

  // The placement of the last ad shown or refused.
  const std::string& CurAdPos() const { return mCurAdPos; }
  bool HasInit() const { return mHasInit; }
  const std::string& BugId() const { return mBugId; }

 private:
  void RememberEvent(StaEvent eventType);
  void AddCommonProperties();
  std::string LastEventsText() const;
  void SendBugReport(StaEvent eventType);

  nlohmann::ordered_json mProperties = nlohmann::ordered_json::object();
  std::deque<std::string> mLastEvent;
  int mTouchCount = 0;
  std::string mBugId;
  std::string mCurAdPos;
  bool mHasInit = false;
};
