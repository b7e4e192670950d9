#pragma once

#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A fixed board level: its rows, starting chips and star scores (no feature reads it).
class LvConfig_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "GamePlay_LvConfig";
  static const std::vector<TableColumn<LvConfig_Record>>& Columns() {
    static const std::vector<TableColumn<LvConfig_Record>> columns = {
        {"Lv", &LvConfig_Record::_Lv, true},
        {"RowNum", &LvConfig_Record::_RowNum},
        {"MapData", &LvConfig_Record::_MapData},
        {"StarNeedScore", &LvConfig_Record::_StarNeedScore},
    };
    return columns;
  }

  int Lv() const { return _Lv; }
  int RowNum() const { return _RowNum; }
  const std::vector<int>& MapData() const { return _MapData; }
  const std::vector<int>& StarNeedScore() const { return _StarNeedScore; }

 private:
  int _Lv = 0;
  int _RowNum = 0;
  std::vector<int> _MapData;
  std::vector<int> _StarNeedScore;
};
