#pragma once

#include <any>
#include <array>
#include <vector>

#include "core/windows/UIWindowBase.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
}  // namespace engine
class DailyTaskItem;
class LanguageLabel;
class SignItem;
struct DailyTaskItemData;

// The daily popup with two tabs: 0 today's tasks, 1 the seven-day sign-in calendar. Opened with
// the tab to show (a boxed int).
class UI_DailyTask : public UIWindowBase {
 public:
  static constexpr int kTabCount = 2;
  static constexpr int kSignDays = 7;
  static constexpr const char* kTaskItemTemplate = "Prefabs/DailyTask/DailyTaskItem";

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnLanguageChange() override;

  void ShowTab(int index);
  void RefreshSign();
  void ClaimSign();

  // Tasks in the order the list shows them: claimable first, then open before received, then by
  // sheet id.
  static void SortTasks(std::vector<DailyTaskItemData>& tasks);

  int mCurIndex = 0;
  std::vector<DailyTaskItem*> mItems;

 private:
  void FindParts();
  void BindToggles();
  void ShowTasks();
  DailyTaskItem* RowAt(size_t position);
  static int TabFromMessage(const std::any& msg);

  DailyTaskItem* mTaskItem = nullptr;
  engine::Button* mCloseBtn = nullptr;
  std::array<engine::GameObject*, kTabCount> mPanels{};
  std::array<engine::Toggle*, kTabCount> mToggles{};
  LanguageLabel* mTitle = nullptr;
  std::array<engine::GameObject*, kTabCount> mLabels{};
  std::array<engine::GameObject*, kTabCount> mSelectLabels{};
  std::array<SignItem*, kSignDays> mSignItems{};
  engine::Button* mSignBtn = nullptr;
};
