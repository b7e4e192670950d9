/*
 * Turns ad, revenue and login events into attribution event names. Each handler updates a counter
 * in mAfEventInfo, compares it with the sheet row chosen by an AfEventKind, and puts the names
 * reached into mAfMessage, which the timer empties through SendNext. Init has to come first: until
 * then there are no rows, so nothing is queued, and Init replaces whatever was counted before it.
 * Counter changes stay in memory until Save.
 */
#include "monetisation/AfEventTracker.h"

#include "core/controller/MainController.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/TimeFormat.h"
#include "core/runtime/TimerManager.h"
#include "core/save/GameData.h"
#include "core/save/PrefsUtil.h"
#include "sdk/AttributionClient.h"
#include "sdk/SdkServices.h"

namespace {

// Compares calendar dates, not elapsed time: 23:59 and 00:01 are two minutes apart but count as
// different days.
bool IsSameDay(const engine::DateTime& a, const engine::DateTime& b) {
  return a.year() == b.year() && a.month() == b.month() && a.day() == b.day();
}

}  // namespace

void AfEventTracker::Init() {
  std::optional<AFEventInfo> stored;
  if (PrefsUtil::HasKey(SAVE_KEY)) stored = PrefsUtil::GetObject<AFEventInfo>(SAVE_KEY);
  mAfEventInfo = stored ? *stored : AFEventInfo::CreateNew(TimeFormat::Now());
  mAfRecords = TableManager::Instance().GetRows<Statistics_Record>().value_or(
      std::vector<const Statistics_Record*>{});
  if (mAfRecords.empty())
    LogUtil::Error("AfEventTracker: the statistics sheet is missing; no milestone is sent");
  TimerManager& timers = TimerManager::Instance();
  // The timer is registered under this object, so removing it first keeps a second Init from
  // sending at double rate.
  timers.RemoveTimer(this);
  timers.AddTimer(this, kSendInterval, 0, [this] { SendNext(); });
  mHasInit = true;
}

const Statistics_Record* AfEventTracker::Row(AfEventKind kind) const {
  // The enum value is the position in the sheet, so rows and enumerators must keep the same order.
  // A sheet that is too short gives null, and the callers then queue nothing.
  const auto index = static_cast<size_t>(kind);
  return index < mAfRecords.size() ? mAfRecords[index] : nullptr;
}

void AfEventTracker::Queue(std::string name) {
  mAfMessage.push_back(std::move(name));
}

void AfEventTracker::QueueThresholdEqualTo(AfEventKind kind, int count) {
  const Statistics_Record* row = Row(kind);
  if (!row) return;
  for (int threshold : row->Time()) {
    // Equality works because the callers raise their counters by one per event. With thresholds 5
    // and 10, a count of 10 queues the name with "10", and a count of 11 queues nothing. The
    // thresholds need no particular order here.
    if (threshold != count) continue;
    Queue(row->Name() + std::to_string(threshold));
    return;
  }
}

// A threshold counts once: when the value goes past it, or lands on it, and not again when the
// next revenue starts from exactly that value.
void AfEventTracker::QueueThresholdsPassed(AfEventKind kind, double before, double after) {
  const Statistics_Record* row = Row(kind);
  if (!row) return;
  // One large revenue can queue several names: going from 0.04 to 0.11 USD compares 4 and 11 with
  // the sheet, so thresholds 5 and 10 are both queued.
  for (int threshold : row->Time())
    if (before * 100 < threshold && threshold <= after * 100)
      Queue(row->Name() + std::to_string(threshold));
}

void AfEventTracker::QueueThresholdReached(AfEventKind kind, double value) {
  const Statistics_Record* row = Row(kind);
  if (!row) return;
  int kept = 0;
  for (int threshold : row->Time()) {
    // Stopping at the first larger threshold requires ascending order in the sheet. With 10, 50
    // and 100, a value of 60 keeps 50, while a value of 5 keeps 0 and still queues the name with
    // "0".
    if (threshold > value) break;
    kept = threshold;
  }
  Queue(row->Name() + std::to_string(kept));
}

bool AfEventTracker::IsRegisteredToday() const {
  const GameData* data = MainController::UserData();
  // Without user data the player counts as not registered today, so the first-day milestones are
  // left out.
  return data && IsSameDay(data->RegisterTime, TimeFormat::Now());
}

void AfEventTracker::OnImpression(const std::string& type) {
  if (type == "Banner") return;
  ++mAfEventInfo.AdImpCount;
  // Both milestones read the same lifetime counter, so on the registration day one impression can
  // queue two names.
  if (IsRegisteredToday()) QueueThresholdEqualTo(AfEventKind::D1_IMP, mAfEventInfo.AdImpCount);
  QueueThresholdEqualTo(AfEventKind::LT_IMP, mAfEventInfo.AdImpCount);
}

void AfEventTracker::OnClick(const std::string& type) {
  if (type == "Banner") return;
  ++mAfEventInfo.AdClickCount;
  if (IsRegisteredToday())
    QueueThresholdEqualTo(AfEventKind::D1_CLICK_AD, mAfEventInfo.AdClickCount);
  QueueThresholdEqualTo(AfEventKind::LT_CLICK_AD, mAfEventInfo.AdClickCount);
}

void AfEventTracker::OnRevenue(const std::string& type, double revenue) {
  const double before = mAfEventInfo.LTV;
  // Revenue that is zero, negative or not a number leaves the total alone. The two threshold
  // checks below then see equal ends and queue nothing.
  if (revenue > 0) mAfEventInfo.LTV += revenue;
  if (IsRegisteredToday()) QueueThresholdsPassed(AfEventKind::D1_LTV, before, mAfEventInfo.LTV);
  QueueThresholdsPassed(AfEventKind::LTV, before, mAfEventInfo.LTV);
  if (!(revenue > 0)) return;
  if (type == "RewardedVideo") {
    // The count and the maximum are passed by reference, so the call updates the persistent
    // counters of this ad kind.
    OnTypedRevenue(revenue, mAfEventInfo.RVRewardCount, mAfEventInfo.RVRewardMax,
                   AfEventKind::RV_FIRST_ECPM, AfEventKind::RV_5TIMES_ECPM);
  } else if (type == "Interstitial") {
    OnTypedRevenue(revenue, mAfEventInfo.IVRewardCount, mAfEventInfo.IVRewardMax,
                   AfEventKind::IV_FIRST_ECPM, AfEventKind::IV_5TIMES_ECPM);
  }
}

// The first revenue of a kind reports its own eCPM, the fifth the largest so far.
void AfEventTracker::OnTypedRevenue(double revenue, int& count, double& max, AfEventKind first,
                                    AfEventKind fifth) {
  // The maximum is raised before the count is tested, so the fifth report includes the fifth
  // revenue. Revenues of 0.01, 0.03, 0.02, 0.01 and 0.02 report 10 on the first and 30 on the
  // fifth, since eCPM is revenue per thousand impressions.
  if (revenue > max) max = revenue;
  ++count;
  if (count == 1) {
    QueueThresholdReached(first, revenue * 1000);
  } else if (count == 5) {
    QueueThresholdReached(fifth, max * 1000);
  }
}

void AfEventTracker::OnOpen() {
  if (const Statistics_Record* row = Row(AfEventKind::OPEN)) Queue(row->Name());
  const engine::DateTime now = TimeFormat::Now();
  // This has to be compared before LastLoginTime is overwritten below. LoginCount therefore rises
  // on a change of date, not on every launch.
  if (!IsSameDay(mAfEventInfo.LastLoginTime, now)) {
    ++mAfEventInfo.LoginCount;
    QueueThresholdEqualTo(AfEventKind::RETENTION, mAfEventInfo.LoginCount);
  }
  mAfEventInfo.LastLoginTime = now;
  if (mAfEventInfo.HasReg) return;
  if (const Statistics_Record* row = Row(AfEventKind::REG)) Queue(row->Name());
  mAfEventInfo.HasReg = true;
}

void AfEventTracker::OnPackB() {
  // Nothing here remembers an earlier call: each one queues the event again, so the caller must
  // call it once.
  if (const Statistics_Record* row = Row(AfEventKind::PACKB)) Queue(row->Name());
}

void AfEventTracker::Save() {
  if (!mHasInit) return;
  PrefsUtil::SetObject(SAVE_KEY, mAfEventInfo);
  PrefsUtil::Save();
}

void AfEventTracker::SendNext() {
  if (mAfMessage.empty()) return;
  // The name is moved out before pop_front destroys the element.
  std::string name = std::move(mAfMessage.front());
  mAfMessage.pop_front();
  SdkServices::Current().attribution().SendEvent(name, {});
}
