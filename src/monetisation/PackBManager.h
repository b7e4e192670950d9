#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/controller/GameConst.h"
#include "core/controller/LazySingleton.h"
#include "engine/async/Task.h"

// Decides once per run whether the full cash feature set is on, from the install's attribution
// answer and a remote switch. The stored switch only ever turns on; within a run the answer
// freezes when the loading screen finishes, and a later decision takes effect at the next start.
class PackBManager : public LazySingleton<PackBManager> {
 public:
  static constexpr const char* kPackBKey = GameConst::IsPackBKey;
  static constexpr const char* kRealSetKey = GameConst::RealSetAbKey;
  static constexpr size_t kRemoteSwitchMaxBytes = 64 * 1024;

  // The test panel's A/B flag in test mode, else the frozen answer, else the stored switch.
  bool IsPackB() const;
  // An attribution answer has arrived at least once.
  bool HasRealSet() const;
  // Records that an attribution answer arrived (whatever the argument).
  void SetHasRealSet(bool);
  bool IsSetOver() const { return isSetOver; }

  // Start-up, once, after the statistics: asks the remote switch without waiting for it.
  void StartMainSet();
  // Stores the switch as on (once), reports it and starts the push service if this run is B.
  void TurnOnPackB();
  // Freezes the answer for the rest of the run (the loading screen is done); reports a B run.
  void FinishSet();

  // The remote switch's address: the service settings' address when set, else the service
  // configuration's, with {0} the game's name, {1} its version and {2} its platform, each escaped
  // for the query. Empty when neither gives an address.
  static std::string RemoteSwitchUrl();
  // What the remote switch's answer says: whether "data"."status" is true; nothing, with
  // `problem` saying why, when the body is no JSON or lacks that member.
  static std::optional<bool> ReadRemoteSwitch(std::string_view body, std::string& problem);

 private:
  // One attempt per run; every failure is logged and changes nothing.
  static engine::Task MainSetPackBAsync();

  bool isPackB = false;
  bool isSetOver = false;
};
