#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A prize type that a random giveaways prize may be, while its fragment balance is below Limit.
class GiveawaysCommon_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "DrawReward_GiveawaysCommon";
  static const std::vector<TableColumn<GiveawaysCommon_Record>>& Columns() {
    static const std::vector<TableColumn<GiveawaysCommon_Record>> columns = {
        {"Name", &GiveawaysCommon_Record::_Name, true},
        {"Limit", &GiveawaysCommon_Record::_Limit},
    };
    return columns;
  }

  const std::string& Name() const { return _Name; }
  int Limit() const { return _Limit; }

 private:
  std::string _Name;
  int _Limit = 0;
};
