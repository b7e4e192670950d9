#pragma once

#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A tip reward step (no feature reads it).
class GameTipsReward_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "Game_GameTipsReward";
  static const std::vector<TableColumn<GameTipsReward_Record>>& Columns() {
    static const std::vector<TableColumn<GameTipsReward_Record>> columns = {
        {"Name", &GameTipsReward_Record::_Name, true},
    };
    return columns;
  }

  int Name() const { return _Name; }

 private:
  int _Name = 0;
};
