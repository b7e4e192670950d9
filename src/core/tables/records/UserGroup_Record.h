#pragma once

#include <string>
#include <vector>

#include "core/tables/TableRecord.h"

#define USER_GROUP_COLUMNS(KEY, COLUMN)     \
  KEY(std::string, GroupId)                 \
  COLUMN(std::vector<std::string>, Country) \
  COLUMN(int, Weight)                       \
  COLUMN(int, NoRvTimes)                    \
  COLUMN(bool, WheelRewardIsB)

// A user group: the region codes it serves, its share of new players, how many rewarded ads a
// player of the group is spared, and whether its wheel uses the B rewards.
class UserGroup_Record : public TableRow {
  TABLE_RECORD(UserGroup_Record, "UserGroup_UserGroup", USER_GROUP_COLUMNS)
};

#undef USER_GROUP_COLUMNS
