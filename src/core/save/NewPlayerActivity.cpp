#include "core/save/NewPlayerActivity.h"

#include <limits>

#include "core/controller/MainController.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/tables/records/NewPlayerActive_Record.h"

namespace {

// Without the sheet's goal no cash balance ends the activity early; its end time still does.
int NewPlayerActiveNeedCash() {
  auto rows = MainController::GetConfigRows<NewPlayerActive_Record>();
  if (!rows || rows->empty()) return std::numeric_limits<int>::max();
  return rows->front()->NeedCash();
}

}  // namespace

bool NewPlayerActivity::IsNewPlayer() {
  const GameData* data = MainController::UserData();
  if (!data || TimeFormat::IsPast(data->NewPlayerActiveEndTime)) return false;
  return data->Cash < NewPlayerActiveNeedCash() && data->CashOutBindIndex < 0;
}
