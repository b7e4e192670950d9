#pragma once

#include <optional>
#include <vector>

#include "core/controller/LazySingleton.h"
#include "rewards/DailyTaskData.h"
#include "rewards/DailyTaskKind.h"

// Keeps today's daily tasks: made fresh from the daily-task sheet when there are none or the day
// they were made for has ended, counted up by the game's progress messages, and stored under
// "DailyTask" whenever they change so that a restart loses nothing.
class DailyTaskManager : public LazySingleton<DailyTaskManager> {
 public:
  static constexpr const char* key = "DailyTask";

  ~DailyTaskManager();

  // Counts the progress messages from now on.
  void StartCounting();

  const std::vector<DailyTaskItemData>& GetTasks();
  void MarkReceived(int id);
  bool CanClaim(int id);
  bool AnyClaimable();
  void AddProgress(DailyTaskKind kind, int num);

 private:
  DailyTaskData& CurrentData();
  void Load();
  static std::vector<DailyTaskItemData> FreshTasks();
  DailyTaskItemData* FindTask(int id);
  void Store() const;

  std::optional<DailyTaskData> mData;
};
