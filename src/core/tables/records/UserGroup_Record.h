#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A user group: the region codes it serves, its share of new players, how many rewarded ads a
// player of the group is spared, and whether its wheel uses the B rewards.
class UserGroup_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "UserGroup_UserGroup";
  static const std::vector<TableColumn<UserGroup_Record>>& Columns() {
    static const std::vector<TableColumn<UserGroup_Record>> columns = {
        {"GroupId", &UserGroup_Record::_GroupId, true},
        {"Country", &UserGroup_Record::_Country},
        {"Weight", &UserGroup_Record::_Weight},
        {"NoRvTimes", &UserGroup_Record::_NoRvTimes},
        {"WheelRewardIsB", &UserGroup_Record::_WheelRewardIsB},
    };
    return columns;
  }

  const std::string& GroupId() const { return _GroupId; }
  const std::vector<std::string>& Country() const { return _Country; }
  int Weight() const { return _Weight; }
  int NoRvTimes() const { return _NoRvTimes; }
  bool WheelRewardIsB() const { return _WheelRewardIsB; }

 private:
  std::string _GroupId;
  std::vector<std::string> _Country;
  int _Weight = 0;
  int _NoRvTimes = 0;
  bool _WheelRewardIsB = false;
};
