#include "monetisation/PackBManager.h"

#include "core/save/PrefsUtil.h"
#include "monetisation/GameSet.h"

bool PackBManager::IsPackB() const {
  if (GameSet::IsTestMode()) return GameSet::IsABTestMode();
  if (isSetOver) return isPackB;
  return PrefsUtil::GetBool(kPackBKey, false);
}

bool PackBManager::HasRealSet() const {
  return PrefsUtil::GetBool(kRealSetKey, false);
}

void PackBManager::SetHasRealSet(bool) {
  PrefsUtil::SetBool(kRealSetKey, true);
}

void PackBManager::FinishSet() {
  isSetOver = false;
  isPackB = IsPackB();
  isSetOver = true;
}
