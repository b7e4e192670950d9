#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/controller/LazySingleton.h"
#include "core/tables/records/Statistics_Record.h"
#include "monetisation/AFEventInfo.h"
#include "monetisation/AfEventKind.h"

// Counts what the attribution milestones need (ad impressions, clicks, revenue, eCPM, login
// days), compares it with the thresholds of the statistics sheet and queues one attribution event
// per milestone reached; a timer sends the queue one event per tick. The counters persist across
// runs (Save); the queue lives for the run only.
class AfEventTracker : public LazySingleton<AfEventTracker> {
 public:
  static constexpr const char* SAVE_KEY = "sta_af_event_info";
  static constexpr float kSendInterval = 0.1f;

  // Loads the counters (or starts new ones), takes the sheet's rows and starts the send timer.
  void Init();

  // `type` is "RewardedVideo", "Interstitial" or "Banner"; banners never count.
  void OnImpression(const std::string& type);
  void OnClick(const std::string& type);
  void OnRevenue(const std::string& type, double revenue);
  // The game was opened.
  void OnOpen();
  // Pack B was switched on (once per install).
  void OnPackB();
  // Stores the counters and flushes the storage; nothing before Init, so counters that were
  // never loaded cannot overwrite the stored ones.
  void Save();

  const AFEventInfo& info() const { return mAfEventInfo; }
  // Event names waiting to be sent, oldest first.
  const std::deque<std::string>& queued() const { return mAfMessage; }

 private:
  const Statistics_Record* Row(AfEventKind kind) const;
  void Queue(std::string name);
  // Queues the row's name followed by its first threshold equal to `count`, if any.
  void QueueThresholdEqualTo(AfEventKind kind, int count);
  // Queues the row's name followed by every threshold (hundredths of a USD) that the lifetime
  // value passed in going from `before` to `after`.
  void QueueThresholdsPassed(AfEventKind kind, double before, double after);
  // Queues the row's name followed by its highest threshold not above `value`, walking the
  // thresholds in order (0 when the first is above it).
  void QueueThresholdReached(AfEventKind kind, double value);
  void OnTypedRevenue(double revenue, int& count, double& max, AfEventKind first,
                      AfEventKind fifth);
  bool IsRegisteredToday() const;
  void SendNext();

  AFEventInfo mAfEventInfo;
  std::vector<const Statistics_Record*> mAfRecords;
  std::deque<std::string> mAfMessage;
  bool mHasInit = false;
};
