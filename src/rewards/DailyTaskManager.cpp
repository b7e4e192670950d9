/*
 * Holds the day's tasks in memory over a stored copy. Reads, claims and progress reach the tasks
 * through CurrentData, which loads the record on first use and swaps in a new set once its EndTime
 * has passed, so a day change is noticed at the next call, without a timer. Changes are made in
 * memory and then written out by Store.
 */
#include "rewards/DailyTaskManager.h"

#include <algorithm>
#include <string>

#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/PrefsUtil.h"
#include "core/tables/records/DailyTask_Record.h"

DailyTaskManager::~DailyTaskManager() {
  // The subscribed callback captures this, so it must not outlive the manager.
  EventCenter::Unsubscribe<DailyTaskProgressMsg>(this);
}

void DailyTaskManager::StartCounting() {
  EventCenter::Subscribe<DailyTaskProgressMsg>(
      this, [this](const DailyTaskProgressMsg& msg) { AddProgress(msg.Kind, msg.Num); });
}

const std::vector<DailyTaskItemData>& DailyTaskManager::GetTasks() {
  return CurrentData().Tasks;
}

// The tasks of today: read from the store once, renewed when their day has ended.
DailyTaskData& DailyTaskManager::CurrentData() {
  if (!mData) Load();
  if (mData->EndTime < TimeFormat::Now()) {
    mData->EndTime = TimeFormat::EndOfToday();
    mData->Tasks = FreshTasks();
    Store();
  }
  return *mData;
}

// A record that cannot be read counts as none: the player gets today's tasks afresh.
void DailyTaskManager::Load() {
  mData = PrefsUtil::GetObject<DailyTaskData>(key);
  if (mData) return;
  mData = DailyTaskData{FreshTasks(), TimeFormat::EndOfToday()};
  Store();
}

std::vector<DailyTaskItemData> DailyTaskManager::FreshTasks() {
  std::vector<DailyTaskItemData> tasks;
  auto rows = MainController::GetConfigRows<DailyTask_Record>();
  if (!rows) return tasks;
  for (const DailyTask_Record* row : *rows)
    tasks.push_back(DailyTaskItemData{row->Id(), 0, false, row->TaskType(), row->Condition()});
  return tasks;
}

DailyTaskItemData* DailyTaskManager::FindTask(int id) {
  // The returned pointer leads into the stored list, so it is for use at once: renewing the day
  // replaces the list's contents.
  std::vector<DailyTaskItemData>& tasks = CurrentData().Tasks;
  auto it = std::find_if(tasks.begin(), tasks.end(),
                         [id](const DailyTaskItemData& task) { return task.CfgId == id; });
  return it == tasks.end() ? nullptr : &*it;
}

void DailyTaskManager::MarkReceived(int id) {
  DailyTaskItemData* task = FindTask(id);
  if (!task) return;
  task->Received = true;
  Store();
}

bool DailyTaskManager::CanClaim(int id) {
  const DailyTaskItemData* task = FindTask(id);
  return task && task->IsComplete() && !task->Received;
}

bool DailyTaskManager::AnyClaimable() {
  const std::vector<DailyTaskItemData>& tasks = GetTasks();
  return std::any_of(tasks.begin(), tasks.end(), [](const DailyTaskItemData& task) {
    return task.IsComplete() && !task.Received;
  });
}

void DailyTaskManager::AddProgress(DailyTaskKind kind, int num) {
  const std::string name(EnumName(kind));
  bool counted = false;
  for (DailyTaskItemData& task : CurrentData().Tasks) {
    if (task.Type != name) continue;
    // Progress may run past Condition: with 2 of 3 counted, adding 2 gives 4, and IsComplete still
    // holds because it tests for at least. A task whose reward was taken goes on counting too.
    task.Progress += num;
    counted = true;
  }
  // Nothing is written when no task of today is of this kind.
  if (counted) Store();
}

void DailyTaskManager::Store() const {
  if (!mData) return;
  PrefsUtil::SetObject(key, *mData);
  PrefsUtil::Save();
}
