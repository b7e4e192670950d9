#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A daily task: its kind (a DailyTaskKind name), the progress it needs and its reward (a
// RewardType name and amount).
class DailyTask_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "DailyTask_DailyTask";
  static const std::vector<TableColumn<DailyTask_Record>>& Columns() {
    static const std::vector<TableColumn<DailyTask_Record>> columns = {
        {"Id", &DailyTask_Record::_Id, true},
        {"TaskType", &DailyTask_Record::_TaskType},
        {"Condition", &DailyTask_Record::_Condition},
        {"RewardType", &DailyTask_Record::_RewardType},
        {"RewardNum", &DailyTask_Record::_RewardNum},
    };
    return columns;
  }

  int Id() const { return _Id; }
  const std::string& TaskType() const { return _TaskType; }
  int Condition() const { return _Condition; }
  const std::string& RewardType() const { return _RewardType; }
  int RewardNum() const { return _RewardNum; }

 private:
  int _Id = 0;
  std::string _TaskType;
  int _Condition = 0;
  std::string _RewardType;
  int _RewardNum = 0;
};
