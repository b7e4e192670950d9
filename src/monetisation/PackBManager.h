#pragma once

#include "core/controller/GameConst.h"
#include "core/controller/LazySingleton.h"

// Decides once per run whether the full cash feature set is on. The stored switch only ever
// turns on; within a run the answer freezes when the loading screen finishes.
class PackBManager : public LazySingleton<PackBManager> {
 public:
  static constexpr const char* kPackBKey = GameConst::IsPackBKey;
  static constexpr const char* kRealSetKey = GameConst::RealSetAbKey;

  // The test panel's A/B flag in test mode, else the frozen answer, else the stored switch.
  bool IsPackB() const;
  // An attribution answer has arrived at least once.
  bool HasRealSet() const;
  // Records that an attribution answer arrived (whatever the argument).
  void SetHasRealSet(bool);
  bool IsSetOver() const { return isSetOver; }
  // Freezes the answer for the rest of the run.
  void FinishSet();

 private:
  bool isPackB = false;
  bool isSetOver = false;
};
