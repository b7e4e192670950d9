/*
 * Runs the popup with two tabs, the daily tasks and the sign-in calendar. OnInit finds the parts
 * and binds the buttons once; every later change goes through ShowTab, which switches the panels
 * and fills the chosen one from the saved data. Task rows are kept and reused, while the calendar
 * works on seven fixed items. Claiming a day changes the saved data first and then redraws the
 * calendar from it.
 */
#include "rewards/UI_DailyTask.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/Sign_Record.h"
#include "core/text/LanguageComponent.h"
#include "core/text/LanguageLabel.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "rewards/DailyTaskItem.h"
#include "rewards/DailyTaskManager.h"
#include "rewards/SignItem.h"

namespace {

constexpr const char* kDailyTaskBase = "main/Base/";
// The position in these two arrays is the tab index used throughout: 0 for the tasks, 1 for
// sign-in. Both must keep the same order.
constexpr std::array<const char*, UI_DailyTask::kTabCount> kDailyTaskTabs = {"Task", "SignIn"};
constexpr std::array<const char*, UI_DailyTask::kTabCount> kDailyTaskPanels = {"TaskPanel",
                                                                               "SigninPanel"};
constexpr const char* kDailyTaskRows = "main/Base/TaskPanel/View/Mask/Content";
constexpr const char* kDailyTaskWheelKind = "Wheel";

std::string DailyTaskPath(const std::string& below) {
  return kDailyTaskBase + below;
}

std::string SignItemPath(int day) {
  return DailyTaskPath("SigninPanel/Item" + std::to_string(day));
}

// The day's reward of the pack now in force.
std::pair<std::optional<RewardType>, int> SignReward(const Sign_Record& row) {
  // The pack is read once, so the type and the amount come from the same one. If the name does not
  // parse, the type is empty though the amount is still filled in, so callers must test the type
  // first.
  const bool packB = MainController::IsPackB();
  return {ParseEnumName<RewardType>(packB ? row.RewardTypeB() : row.RewardTypeA()),
          packB ? row.RewardNumB() : row.RewardNumA()};
}

}  // namespace

void UI_DailyTask::OnInit() {
  // Has to come first: everything below works on the pointers it sets and skips those left null.
  FindParts();
  if (mCloseBtn) AddClick(*mCloseBtn, [this] { CloseSelf(); });
  BindToggles();
  for (int i = 0; i < kSignDays; ++i)
    if (mSignItems[static_cast<size_t>(i)]) mSignItems[static_cast<size_t>(i)]->SetDay(i + 1);
  if (mSignBtn) AddClick(*mSignBtn, [this] { ClaimSign(); });
  // A new day unlocks the next sign-in day and renews the tasks while the popup is up.
  EventCenter::Subscribe<DailyRefreshMsg>(this, [this](const DailyRefreshMsg&) {
    // A hidden popup needs no update, because OnShow fills the tab again. Passing mCurIndex keeps
    // the player on the tab that is open.
    if (gameObject().activeSelf()) ShowTab(mCurIndex);
  });
}

void UI_DailyTask::FindParts() {
  engine::GameObject& root = gameObject();
  mCloseBtn = FindChild<engine::Button>(root, "main/CloseBtn");
  mTitle = FindChild<LanguageLabel>(root, "main/Title");
  for (size_t i = 0; i < kTabCount; ++i) {
    const std::string tab = DailyTaskPath("Toggles/") + kDailyTaskTabs[i];
    mToggles[i] = FindChild<engine::Toggle>(root, tab);
    mLabels[i] = root.Find(tab + "/Label");
    mSelectLabels[i] = root.Find(tab + "/Label_checkmark");
    mPanels[i] = root.Find(DailyTaskPath(kDailyTaskPanels[i]));
  }
  for (int i = 0; i < kSignDays; ++i) {
    engine::GameObject* day = root.Find(SignItemPath(i + 1));
    // A day missing from the layout stays null, and every later use tests for that.
    mSignItems[static_cast<size_t>(i)] = day ? day->AddComponent<SignItem>() : nullptr;
  }
  mSignBtn = FindChild<engine::Button>(root, DailyTaskPath("SigninPanel/SignBtn"));
  if (engine::GameObject* row = root.Find(std::string(kDailyTaskRows) + "/TaskItem")) {
    mTaskItem = row->AddComponent<DailyTaskItem>();
    mTaskItem->FindParts();
    // The row built into the layout becomes position 0; RowAt appends copies after it.
    mItems.push_back(mTaskItem);
  }
}

void UI_DailyTask::BindToggles() {
  for (size_t i = 0; i < kTabCount; ++i) {
    if (!mToggles[i]) continue;
    mToggles[i]->onValueChanged().AddListener([this, i](bool on) {
      // Changing tabs can report both the toggle going off and the one coming on. Only the latter
      // acts, so the sound and the refresh happen once.
      if (!on) return;
      MainController::PlayClickSound();
      ShowTab(static_cast<int>(i));
    });
  }
}

int UI_DailyTask::TabFromMessage(const std::any& msg) {
  // The pointer form of any_cast gives null instead of throwing when the message is empty or holds
  // another type. Only an int of 0 or 1 picks a tab; anything else, such as 2 or -1, opens the
  // tasks.
  const int* index = std::any_cast<int>(&msg);
  return index && *index >= 0 && *index < kTabCount ? *index : 0;
}

void UI_DailyTask::OnShow(const std::any& msg) {
  const int index = TabFromMessage(msg);
  if (engine::Toggle* toggle = mToggles[static_cast<size_t>(index)])
    toggle->SetIsOnWithoutNotify(true);
  for (size_t i = 0; i < kTabCount; ++i)
    if (mToggles[i] && static_cast<int>(i) != index) mToggles[i]->SetIsOnWithoutNotify(false);
  ShowTab(index);
}

void UI_DailyTask::ShowTab(int index) {
  for (size_t i = 0; i < kTabCount; ++i) {
    const bool shown = static_cast<int>(i) == index;
    SetActive(mPanels[i], shown);
    SetActive(mSelectLabels[i], shown);
    SetActive(mLabels[i], !shown);
  }
  mCurIndex = index;
  if (mTitle) mTitle->SetKey("sign_title");
  if (index != 0) {
    RefreshSign();
    return;
  }
  ShowTasks();
}

void UI_DailyTask::SortTasks(std::vector<DailyTaskItemData>& tasks) {
  DailyTaskManager& manager = DailyTaskManager::Instance();
  auto order = [&manager](const DailyTaskItemData& task) {
    // false sorts before true, so claimable tasks come first, then unfinished ones, then those
    // already received, each group by CfgId. With task 1 received, task 2 in progress and task 3
    // claimable, the order is 3, 2, 1.
    return std::make_tuple(!manager.CanClaim(task.CfgId), task.Received, task.CfgId);
  };
  std::stable_sort(tasks.begin(), tasks.end(),
                   [&order](const auto& a, const auto& b) { return order(a) < order(b); });
}

// Wheel tasks stay hidden without pack B, whose wheel they count; their row is left unused.
void UI_DailyTask::ShowTasks() {
  // Hides the rows of the last display first, since the new list may be shorter or skip some
  // positions.
  for (DailyTaskItem* row : mItems) row->gameObject().SetActive(false);
  std::vector<DailyTaskItemData> tasks = DailyTaskManager::Instance().GetTasks();
  SortTasks(tasks);
  const bool packB = MainController::IsPackB();
  for (size_t a = 0; a < tasks.size(); ++a) {
    if (tasks[a].Type == kDailyTaskWheelKind && !packB) continue;
    // The row follows the position in the sorted list, not the number of rows shown. If the second
    // of three tasks is a hidden wheel task, rows 0 and 2 are used and row 1 stays inactive.
    DailyTaskItem* row = RowAt(a);
    if (!row) break;
    row->SetTask(tasks[a]);
    row->gameObject().SetActive(true);
  }
  if (engine::GameObject* rows = gameObject().Find(kDailyTaskRows)) {
    engine::RectTransform& content = rows->transform();
    // Scrolls the list back to the top and keeps its horizontal position.
    content.SetAnchoredPosition({content.anchoredPosition().x, 0});
  }
}

DailyTaskItem* UI_DailyTask::RowAt(size_t position) {
  engine::GameObject* rows = gameObject().Find(kDailyTaskRows);
  // Adds copies until the position exists, so asking for position 2 with one row present creates
  // two. They start inactive and are kept for later displays. The result is null if the container
  // is missing or a copy cannot be made.
  while (rows && mItems.size() <= position) {
    engine::GameObject* copy = ResLoader::Instantiate(kTaskItemTemplate, rows);
    if (!copy) return nullptr;
    copy->SetActive(false);
    auto* row = copy->AddComponent<DailyTaskItem>();
    row->FindParts();
    mItems.push_back(row);
  }
  return position < mItems.size() ? mItems[position] : nullptr;
}

void UI_DailyTask::RefreshSign() {
  const GameData* data = MainController::UserData();
  if (!data) return;
  const int s = data->SignIndex;
  const bool claimed = data->HasReceiveSignReward;
  auto rows = MainController::GetConfigRows<Sign_Record>();
  const bool packB = MainController::IsPackB();
  for (int i = 0; i < kSignDays; ++i) {
    SignItem* day = mSignItems[static_cast<size_t>(i)];
    if (!day) continue;
    // SignIndex counts the days already claimed. At 2 and unclaimed, days 1 and 2 are taken, day 3
    // is today's and the rest are locked. After the claim it is 3, so day 3 counts as taken and
    // day 4 stays locked until the daily flag is cleared.
    day->ShowState(i < s, i == s && !claimed, i > s || (i == s && claimed));
    // The last day is handled before the row lookup, so its picture appears even if the sheet is
    // not available.
    if (i == kSignDays - 1) {
      day->ShowGrandPrize(packB);
    } else if (rows && static_cast<size_t>(i) < rows->size()) {
      auto [type, num] = SignReward(*(*rows)[static_cast<size_t>(i)]);
      if (type) day->ShowReward(*type, num);
    }
  }
  // Uses the same two conditions as ClaimSign, so the button is off exactly when those would
  // refuse the claim.
  if (mSignBtn) mSignBtn->SetInteractable(!claimed && s < kSignDays);
}

// Once a day, in order; a finished calendar, a second tap or a day without a readable reward
// pays nothing.
void UI_DailyTask::ClaimSign() {
  GameData* data = MainController::UserData();
  if (!data || data->HasReceiveSignReward || data->SignIndex >= kSignDays) return;
  const int s = data->SignIndex;
  // SignIndex starts at 0 and the sheet ids at 1, so an index of 0 looks up row 1.
  const auto* row = MainController::GetConfigRow<Sign_Record>(s + 1);
  auto [type, num] = row ? SignReward(*row) : std::pair<std::optional<RewardType>, int>{};
  if (!type) {
    LogUtil::Error("DailyTask: no sign-in reward for day " + std::to_string(s + 1));
    return;
  }
  SignItem* day = mSignItems[static_cast<size_t>(s)];
  // The reward flies from the day's item, or from the default position if the layout lacks that
  // item.
  const engine::Vec2 from = day ? day->transform().position() : engine::Vec2{};
  SaveManager::Instance().AddRewardWithFly(*type, num, from);
  // The flag and the index belong together: the flag stops a second claim today, the index moves
  // on to the next day. Both must be set before RefreshSign, which draws from them.
  data->HasReceiveSignReward = true;
  ++data->SignIndex;
  RefreshSign();
}

void UI_DailyTask::OnLanguageChange() {
  auto* texts = gameObject().AddComponent<LanguageComponent>();
  texts->Register("main/Base/Toggles/SignIn/Label", LanguageEnum::sign_title);
  texts->Register("main/Base/Toggles/SignIn/Label_checkmark", LanguageEnum::sign_title);
  // Item7 is the last day, the one with the grand prize; its two descriptions are fixed texts.
  texts->Register("main/Base/SigninPanel/Item7/Content/Des1", LanguageEnum::sign_des1);
  texts->Register("main/Base/SigninPanel/Item7/Content/Des2", LanguageEnum::sign_des2);
}
