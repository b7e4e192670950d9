#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A player level: the experience it needs and its two rewards (no feature reads it).
class GameLevel_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "Game_GameLevel";
  static const std::vector<TableColumn<GameLevel_Record>>& Columns() {
    static const std::vector<TableColumn<GameLevel_Record>> columns = {
        {"Name", &GameLevel_Record::_Name, true}, {"EXE", &GameLevel_Record::_EXE},
        {"AW", &GameLevel_Record::_AW},           {"ANum", &GameLevel_Record::_ANum},
        {"BW", &GameLevel_Record::_BW},           {"BNum", &GameLevel_Record::_BNum},
    };
    return columns;
  }

  int Name() const { return _Name; }
  int64_t EXE() const { return _EXE; }
  const std::string& AW() const { return _AW; }
  int ANum() const { return _ANum; }
  const std::string& BW() const { return _BW; }
  int BNum() const { return _BNum; }

 private:
  int _Name = 0;
  int64_t _EXE = 0;
  std::string _AW;
  int _ANum = 0;
  std::string _BW;
  int _BNum = 0;
};
