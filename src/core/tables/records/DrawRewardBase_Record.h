#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// How much of a reward type is drawn, by tier of the player's balance (parallel arrays, one
// entry per tier), and how many fragments make a whole prize (Need).
class DrawRewardBase_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "DrawReward_DrawRewardBase";
  static const std::vector<TableColumn<DrawRewardBase_Record>>& Columns() {
    static const std::vector<TableColumn<DrawRewardBase_Record>> columns = {
        {"Name", &DrawRewardBase_Record::_Name, true},
        {"Need", &DrawRewardBase_Record::_Need},
        {"RandomConditionValue", &DrawRewardBase_Record::_RandomConditionValue},
        {"Weight1", &DrawRewardBase_Record::_Weight1},
        {"Weight2", &DrawRewardBase_Record::_Weight2},
        {"MinNum1", &DrawRewardBase_Record::_MinNum1},
        {"MinNum2", &DrawRewardBase_Record::_MinNum2},
        {"MaxNum1", &DrawRewardBase_Record::_MaxNum1},
        {"MaxNum2", &DrawRewardBase_Record::_MaxNum2},
    };
    return columns;
  }

  const std::string& Name() const { return _Name; }
  int Need() const { return _Need; }
  const std::vector<int>& RandomConditionValue() const { return _RandomConditionValue; }
  const std::vector<int>& Weight1() const { return _Weight1; }
  const std::vector<int>& Weight2() const { return _Weight2; }
  const std::vector<int>& MinNum1() const { return _MinNum1; }
  const std::vector<int>& MinNum2() const { return _MinNum2; }
  const std::vector<int>& MaxNum1() const { return _MaxNum1; }
  const std::vector<int>& MaxNum2() const { return _MaxNum2; }

 private:
  std::string _Name;
  int _Need = 0;
  std::vector<int> _RandomConditionValue;
  std::vector<int> _Weight1;
  std::vector<int> _Weight2;
  std::vector<int> _MinNum1;
  std::vector<int> _MinNum2;
  std::vector<int> _MaxNum1;
  std::vector<int> _MaxNum2;
};
