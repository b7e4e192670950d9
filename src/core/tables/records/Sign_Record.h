#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// One day of the sign-in calendar: reward A while the pack-B switch is off, reward B while it is
// on.
class Sign_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "DailyTask_Sign";
  static const std::vector<TableColumn<Sign_Record>>& Columns() {
    static const std::vector<TableColumn<Sign_Record>> columns = {
        {"Id", &Sign_Record::_Id, true},           {"RewardTypeA", &Sign_Record::_RewardTypeA},
        {"RewardNumA", &Sign_Record::_RewardNumA}, {"RewardTypeB", &Sign_Record::_RewardTypeB},
        {"RewardNumB", &Sign_Record::_RewardNumB},
    };
    return columns;
  }

  int Id() const { return _Id; }
  const std::string& RewardTypeA() const { return _RewardTypeA; }
  int RewardNumA() const { return _RewardNumA; }
  const std::string& RewardTypeB() const { return _RewardTypeB; }
  int RewardNumB() const { return _RewardNumB; }

 private:
  int _Id = 0;
  std::string _RewardTypeA;
  int _RewardNumA = 0;
  std::string _RewardTypeB;
  int _RewardNumB = 0;
};
