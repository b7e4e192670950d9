#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// The multipliers of a reward type's reel and their weights (parallel arrays).
class MultiplicityRewardCommon_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "DrawReward_MultiplicityRewardCommon";
  static const std::vector<TableColumn<MultiplicityRewardCommon_Record>>& Columns() {
    static const std::vector<TableColumn<MultiplicityRewardCommon_Record>> columns = {
        {"Name", &MultiplicityRewardCommon_Record::_Name, true},
        {"RandomRate", &MultiplicityRewardCommon_Record::_RandomRate},
        {"RandomWeight", &MultiplicityRewardCommon_Record::_RandomWeight},
    };
    return columns;
  }

  const std::string& Name() const { return _Name; }
  const std::vector<int>& RandomRate() const { return _RandomRate; }
  const std::vector<int>& RandomWeight() const { return _RandomWeight; }

 private:
  std::string _Name;
  std::vector<int> _RandomRate;
  std::vector<int> _RandomWeight;
};
