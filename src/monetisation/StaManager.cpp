/*
 * Turns game and ad happenings into named events with properties and passes them to the analytics
 * client. All senders share one property bag, mProperties: a sender fills it, then SendEvent
 * completes it, sends it and empties it. Some senders clear the bag first, which drops anything
 * left in it; the others build on what is there. Several senders also raise a counter in the
 * player's record, so calling them is part of the game's bookkeeping and must happen once per
 * happening.
 */
#include "monetisation/StaManager.h"

#include <fmt/format.h>

#include "core/controller/GameSettings.h"
#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/save/PrefsUtil.h"
#include "core/tables/records/UserGroup_Record.h"
#include "monetisation/AfEventTracker.h"
#include "monetisation/PackBManager.h"
#include "sdk/AnalyticsClient.h"
#include "sdk/SdkServices.h"

namespace {

// The text of one property in the last-events queue: numbers as numbers, texts without quotes.
std::string PropertyText(const nlohmann::ordered_json& value) {
  // dump() would put a JSON string in quotes and escape it, so strings are taken out directly.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// The player's user group: the row the record names, else the first row.
std::string PlayerGroupId() {
  const UserGroup_Record* group = GameUtil::GetUserGroup();
  return group ? group->GroupId() : std::string();
}

// The player's totals at the first start; the group is the one the record names.
nlohmann::ordered_json FirstStartProperties() {
  // Without a player record the totals are zeros and the group is empty. Three moves make one
  // played game, in whole numbers: MoveStep 8 gives 2.
  const GameData* data = MainController::UserData();
  return nlohmann::ordered_json{{"total_gold", data ? data->Gold : 0},
                                {"total_crash", data ? data->Cash : 0},
                                {"total_amazon", data ? data->Amazon : 0},
                                {"total_gameplaytimes", data ? data->MoveStep / 3 : 0},
                                {"group_id", data ? data->GroupId : std::string()}};
}

}  // namespace

void StaManager::Init() {
  AnalyticsClient& analytics = SdkServices::Current().analytics();
  analytics.CalibrateTime(GameSettings::Instance().Get(GameSettings::kTimeServerHost));
  const std::string group_id = PlayerGroupId();
  // The shared and user properties are set before USER_FIRST is tracked, and the flush comes after
  // it.
  analytics.SetSuperProperties(nlohmann::ordered_json{
      {"channel", "GP"}, {"group_id", group_id}, {"app_version", GameUtil::AppVersion()}});
  analytics.SetUserProperties(nlohmann::ordered_json{{"group_id", group_id}});
  analytics.EnableAutoTrack(AnalyticsClient::kAllAutoTrack);
  analytics.TrackFirst("USER_FIRST", FirstStartProperties());
  analytics.Flush();
  AfEventTracker::Instance().Init();
  // Set last: until then SendPackB returns without storing its flag, so a later call can still
  // send the event.
  mHasInit = true;
}

void StaManager::SendEvent(StaEvent eventType) {
  // The two stuck-screen reports carry the trail as a property. Remembering them would nest the
  // trail inside itself and push out the real events.
  if (eventType != StaEvent::maybe_bug && eventType != StaEvent::bug_recover)
    RememberEvent(eventType);
  // Added after RememberEvent, so the trail holds an event's own properties without the totals,
  // which would repeat in each entry.
  AddCommonProperties();
  std::string name(EnumName(eventType));
  LogUtil::Info("发送事件" + name);
  AnalyticsClient& analytics = SdkServices::Current().analytics();
  analytics.Track(name, mProperties);
  analytics.Flush();
  // Senders that do not clear the bag themselves rely on this; otherwise one event's values would
  // show up in the next.
  mProperties = nlohmann::ordered_json::object();
}

void StaManager::RememberEvent(StaEvent eventType) {
  // The oldest entry goes before the new one is added, so the queue never exceeds kLastEventCount:
  // the fourth event pushes out the first.
  if (mLastEvent.size() >= kLastEventCount) mLastEvent.pop_front();
  std::string text(EnumName(eventType));
  // A bound payment account goes to its own event only, not into the trail later reports repeat.
  if (eventType != StaEvent::newbie_id)
    for (const auto& [key, value] : mProperties.items())
      text += "(" + key + ":" + PropertyText(value) + ")";
  mLastEvent.push_back(std::move(text));
}

// Reads the record at the moment of sending, so a counter raised by the sender is already
// included. A value under one of these keys is overwritten.
void StaManager::AddCommonProperties() {
  const GameData* data = MainController::UserData();
  mProperties["total_gold"] = data ? data->Gold : 0;
  mProperties["total_crash"] = data ? data->Cash : 0;
  mProperties["total_amazon"] = data ? data->Amazon : 0;
  mProperties["total_gameplaytimes"] = data ? data->MoveStep / 3 : 0;
  mProperties["group_id"] = PlayerGroupId();
}

void StaManager::SendAdInventory(const std::string& type) {
  mProperties["ad_type"] = type;
  SendEvent(StaEvent::ad_inventory);
}

void StaManager::SendAdImpression(const std::string& type) {
  mProperties["ad_type"] = type;
  SendEvent(StaEvent::ad_impression);
  AfEventTracker::Instance().OnImpression(type);
}

void StaManager::SendAdClick(const std::string& type) {
  mProperties["ad_type"] = type;
  SendEvent(StaEvent::ad_click);
  AfEventTracker::Instance().OnClick(type);
}

void StaManager::SendAdRevenue(const std::string& type, const std::string& networkName,
                               const std::string& placement, double revenue,
                               const std::string& adUnitIdentifier) {
  AfEventTracker::Instance().OnRevenue(type, revenue);
  mProperties["NetworkFirmId"] = networkName;
  mProperties["NetworkPlacementId"] = placement;
  mProperties["Revenue"] = revenue;
  mProperties["TopOnPlacementId"] = adUnitIdentifier;
  mProperties["ad_type"] = type;
  mProperties["Currency"] = "USD";
  // The placement left by the last SendAdResult; it is empty if no ad result has been reported
  // yet. The `placement` argument is a different value and goes to NetworkPlacementId.
  mProperties["type"] = mCurAdPos;
  // The same numbers as `isRv` for rewarded (1) and interstitial (0); any other type, such as a
  // banner, gets 3.
  mProperties["id"] = type == "RewardedVideo" ? 1 : type == "Interstitial" ? 0 : 3;
  SendEvent(StaEvent::ad_imp);
}

void StaManager::SendAdResult(int isRv, const std::string& placement, bool ok) {
  // Kept for a refused ad too, since it is set before `ok` is looked at.
  mCurAdPos = placement;
  mProperties["id"] = isRv;
  mProperties["type"] = placement;
  SendEvent(ok ? StaEvent::ad : StaEvent::noads);
}

void StaManager::SendStartAd(int isRv, const std::string& placement) {
  mProperties["id"] = isRv;
  mProperties["type"] = placement;
  SendEvent(StaEvent::start_ad);
}

void StaManager::SendOpen() {
  AfEventTracker::Instance().OnOpen();
  SendEvent(StaEvent::open);
}

void StaManager::SendPackB() {
  if (!mHasInit || HasSetPackB()) return;
  // Stored before anything is sent, so a repeated call stops at the check above.
  SetHasSetPackB();
  AfEventTracker::Instance().OnPackB();
  SendEvent(StaEvent::packb);
  // Asked only on this one pass, right after packb; later calls return before reaching it.
  if (PackBManager::Instance().IsSetOver()) SendEvent(StaEvent::packc);
}

// Call once per move: every call counts, but only each third one sends. MoveStep going from 8 to 9
// sends id 3, while 10 and 11 send nothing. The bag is cleared even when no event follows.
void StaManager::SendStageEnd() {
  mProperties = nlohmann::ordered_json::object();
  GameData* data = MainController::UserData();
  if (!data) return;
  ++data->MoveStep;
  if (data->MoveStep % 3 != 0) return;
  mProperties["id"] = data->MoveStep / 3;
  SendEvent(StaEvent::stage_end);
}

// Works in threes like SendStageEnd, on its own counter: the sixth clear-up sends id 2, and `type`
// describes that sixth one only.
void StaManager::SendClearUp(const std::string& type) {
  mProperties = nlohmann::ordered_json::object();
  GameData* data = MainController::UserData();
  if (!data) return;
  ++data->ClearUpTimes;
  if (data->ClearUpTimes % 3 != 0) return;
  mProperties["id"] = data->ClearUpTimes / 3;
  mProperties["type"] = type;
  // Comes from MainController's counter, not from the player's record that supplies the id, so the
  // two numbers can differ.
  mProperties["result"] = MainController::ClearUpTimes.value() / 3;
  SendEvent(StaEvent::clear_up);
}

// The id is the current round, as last raised by SendRoundBegin; the result is the running number
// of items used, this one included.
void StaManager::SendItem(const std::string& name) {
  GameData* data = MainController::UserData();
  if (!data) return;
  ++data->UseItemCount;
  mProperties["id"] = data->PlayGameTimes;
  mProperties["type"] = name;
  mProperties["result"] = data->UseItemCount;
  SendEvent(StaEvent::item);
}

void StaManager::SendRoundBegin() {
  mProperties = nlohmann::ordered_json::object();
  GameData* data = MainController::UserData();
  if (!data) return;
  // Raised before sending, so a count of 0 gives round 1. SendRoundEnd reads the same counter
  // without raising it, which pairs the two events by id.
  ++data->PlayGameTimes;
  mProperties["id"] = data->PlayGameTimes;
  SendEvent(StaEvent::round_start);
}

void StaManager::SendRoundEnd() {
  mProperties = nlohmann::ordered_json::object();
  const GameData* data = MainController::UserData();
  if (!data) return;
  mProperties["id"] = data->PlayGameTimes;
  SendEvent(StaEvent::round_end);
}

void StaManager::SendGuide(int nId) {
  mProperties = nlohmann::ordered_json::object();
  mProperties["id"] = nId;
  SendEvent(StaEvent::guide);
}

void StaManager::SendNineBox() {
  GameData* data = MainController::UserData();
  if (!data) return;
  // The box number counts from one: with 4 boxes already opened this sends 5 and leaves the
  // counter at 5.
  mProperties["id"] = data->SendOpenBoxTimes + 1;
  ++data->SendOpenBoxTimes;
  SendEvent(StaEvent::ninebox);
}

void StaManager::SendEnterNineBox() {
  mProperties = nlohmann::ordered_json::object();
  SendEvent(StaEvent::enter_ninebox);
}

void StaManager::SendLeaveNineBox() {
  mProperties = nlohmann::ordered_json::object();
  SendEvent(StaEvent::leave_ninebox);
}

void StaManager::SendWheelBegin(int nType) {
  GameData* data = MainController::UserData();
  if (!data) return;
  // The begin event raises the counter and SendWheelEnd only reads it, so both events of one spin
  // carry the same id as long as they alternate.
  ++data->WheelPlayCount;
  mProperties["id"] = data->WheelPlayCount;
  mProperties["type"] = nType;
  SendEvent(StaEvent::wheel_start);
}

void StaManager::SendWheelEnd(int nType) {
  const GameData* data = MainController::UserData();
  if (!data) return;
  mProperties["id"] = data->WheelPlayCount;
  mProperties["type"] = nType;
  SendEvent(StaEvent::wheel_end);
}

void StaManager::SendGiveaways() {
  GameData* data = MainController::UserData();
  if (!data) return;
  // Takes the count before it is raised: a stored 0 sends id 0 and becomes 1.
  mProperties["id"] = data->GiveawaysPlayCount;
  ++data->GiveawaysPlayCount;
  SendEvent(StaEvent::giveaways);
}

// Only reports the two gift counters; it changes neither, so they must be up to date before the
// call.
void StaManager::SendFourBox() {
  const GameData* data = MainController::UserData();
  if (!data) return;
  mProperties["id"] = data->GetGiftTimes;
  mProperties["type"] = data->OpenGiftBoxTimes;
  SendEvent(StaEvent::fourbox);
}

void StaManager::SendEnterFourBox() {
  mProperties = nlohmann::ordered_json::object();
  SendEvent(StaEvent::enter_fourbox);
}

void StaManager::SendLeaveFourBox(int nOpen) {
  mProperties = nlohmann::ordered_json::object();
  const GameData* data = MainController::UserData();
  if (!data) return;
  mProperties["id"] = data->GetGiftTimes;
  mProperties["type"] = nOpen;
  SendEvent(StaEvent::leave_fourbox);
}

void StaManager::SendRedeem(int id, CashOutKind type) {
  // Turns the zero-based tier index into a number from one: index 0 is sent as 1.
  mProperties["id"] = id + 1;
  mProperties["type"] = std::string(EnumName(type));
  SendEvent(StaEvent::redeem);
}

void StaManager::SendDoneRedeem(const std::string& id, CashOutKind type) {
  mProperties["id"] = id;
  mProperties["type"] = std::string(EnumName(type));
  SendEvent(StaEvent::done_redeem);
}

void StaManager::SendNewbieId(const std::string& id) {
  mProperties["id"] = id;
  SendEvent(StaEvent::newbie_id);
}

void StaManager::SendFbClick() {
  SendEvent(StaEvent::fb_click);
}

void StaManager::SendFbOk() {
  SendEvent(StaEvent::fb_ok);
}

void StaManager::SendShowPage(const std::string& name) {
  mProperties["id"] = name;
  SendEvent(StaEvent::show_page);
}

// An id in mBugId means a report is open. Further touches are still counted but send nothing until
// CheckBugRecover clears the id, so one stuck screen gives one report.
void StaManager::CountTouch() {
  ++mTouchCount;
  if (mTouchCount < kTouchesForBugReport || !mBugId.empty()) return;
  engine::DateTime now = TimeFormat::Now();
  // Fourteen digits from year to second, each part padded with zeros to a fixed width, so month 3
  // is written 03. The recovery report repeats this id, which ties the two together.
  mBugId = fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", now.year(), now.month(), now.day(),
                       now.hour(), now.minute(), now.second());
  SendBugReport(StaEvent::maybe_bug);
}

void StaManager::CheckBugRecover() {
  mTouchCount = 0;
  if (mBugId.empty()) return;
  SendBugReport(StaEvent::bug_recover);
  // Cleared only after the report is sent, because SendBugReport reads the id from here.
  mBugId.clear();
}

void StaManager::SendBugReport(StaEvent eventType) {
  mProperties["id"] = mBugId;
  mProperties["type"] = LastEventsText();
  SendEvent(eventType);
}

// Oldest event first, with "||" after each one including the last: two events give "a||b||", none
// gives an empty text.
std::string StaManager::LastEventsText() const {
  std::string text;
  for (const std::string& event : mLastEvent) text += event + "||";
  return text;
}

void StaManager::SaveAfInfo() {
  AfEventTracker::Instance().Save();
}

bool StaManager::HasSetPackB() const {
  // A missing key counts as not sent, which is the state of a new install.
  return PrefsUtil::GetBool(kPackBSentKey, false);
}

void StaManager::SetHasSetPackB() {
  PrefsUtil::SetBool(kPackBSentKey, true);
}
