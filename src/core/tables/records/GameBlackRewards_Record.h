#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A forced in-game reward with its amount range (no feature reads it).
class GameBlackRewards_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "Game_GameBlackRewards";
  static const std::vector<TableColumn<GameBlackRewards_Record>>& Columns() {
    static const std::vector<TableColumn<GameBlackRewards_Record>> columns = {
        {"Name", &GameBlackRewards_Record::_Name, true},
        {"Weight", &GameBlackRewards_Record::_Weight},
        {"Min", &GameBlackRewards_Record::_Min},
        {"Max", &GameBlackRewards_Record::_Max},
        {"Limit", &GameBlackRewards_Record::_Limit},
        {"BlackBox", &GameBlackRewards_Record::_BlackBox},
        {"AP", &GameBlackRewards_Record::_AP},
    };
    return columns;
  }

  const std::string& Name() const { return _Name; }
  int Weight() const { return _Weight; }
  int Min() const { return _Min; }
  int Max() const { return _Max; }
  int Limit() const { return _Limit; }
  int BlackBox() const { return _BlackBox; }
  int AP() const { return _AP; }

 private:
  std::string _Name;
  int _Weight = 0;
  int _Min = 0;
  int _Max = 0;
  int _Limit = 0;
  int _BlackBox = 0;
  int _AP = 0;
};
