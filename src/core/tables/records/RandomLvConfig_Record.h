#pragma once

#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A random board set-up: chip colours and rows (no feature reads it).
class RandomLvConfig_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "GamePlay_RandomLvConfig";
  static const std::vector<TableColumn<RandomLvConfig_Record>>& Columns() {
    static const std::vector<TableColumn<RandomLvConfig_Record>> columns = {
        {"Id", &RandomLvConfig_Record::_Id, true},
        {"ColorNum", &RandomLvConfig_Record::_ColorNum},
        {"RowNum", &RandomLvConfig_Record::_RowNum},
    };
    return columns;
  }

  int Id() const { return _Id; }
  int ColorNum() const { return _ColorNum; }
  int RowNum() const { return _RowNum; }

 private:
  int _Id = 0;
  int _ColorNum = 0;
  int _RowNum = 0;
};
