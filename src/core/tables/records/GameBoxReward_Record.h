#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// An in-game box reward with its amount range and multipliers (no feature reads it).
class GameBoxReward_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "Game_GameBoxReward";
  static const std::vector<TableColumn<GameBoxReward_Record>>& Columns() {
    static const std::vector<TableColumn<GameBoxReward_Record>> columns = {
        {"Name", &GameBoxReward_Record::_Name, true},
        {"Weight", &GameBoxReward_Record::_Weight},
        {"Min", &GameBoxReward_Record::_Min},
        {"Max", &GameBoxReward_Record::_Max},
        {"BlackBox", &GameBoxReward_Record::_BlackBox},
        {"Limit", &GameBoxReward_Record::_Limit},
        {"AP", &GameBoxReward_Record::_AP},
        {"RandomRate", &GameBoxReward_Record::_RandomRate},
        {"RandomWeight", &GameBoxReward_Record::_RandomWeight},
    };
    return columns;
  }

  const std::string& Name() const { return _Name; }
  int Weight() const { return _Weight; }
  int Min() const { return _Min; }
  int Max() const { return _Max; }
  int BlackBox() const { return _BlackBox; }
  int Limit() const { return _Limit; }
  int AP() const { return _AP; }
  const std::vector<int>& RandomRate() const { return _RandomRate; }
  const std::vector<int>& RandomWeight() const { return _RandomWeight; }

 private:
  std::string _Name;
  int _Weight = 0;
  int _Min = 0;
  int _Max = 0;
  int _BlackBox = 0;
  int _Limit = 0;
  int _AP = 0;
  std::vector<int> _RandomRate;
  std::vector<int> _RandomWeight;
};
