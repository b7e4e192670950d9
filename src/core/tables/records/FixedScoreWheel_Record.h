#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A slot of the fixed-score wheel, shaped like a Wheel slot (no feature reads it).
class FixedScoreWheel_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "Game_FixedScoreWheel";
  static const std::vector<TableColumn<FixedScoreWheel_Record>>& Columns() {
    static const std::vector<TableColumn<FixedScoreWheel_Record>> columns = {
        {"Id", &FixedScoreWheel_Record::_Id, true},
        {"Name", &FixedScoreWheel_Record::_Name},
        {"Weight", &FixedScoreWheel_Record::_Weight},
        {"Num", &FixedScoreWheel_Record::_Num},
        {"BlackBox", &FixedScoreWheel_Record::_BlackBox},
        {"Limit", &FixedScoreWheel_Record::_Limit},
        {"RandomRate", &FixedScoreWheel_Record::_RandomRate},
        {"RandomWeight", &FixedScoreWheel_Record::_RandomWeight},
    };
    return columns;
  }

  int Id() const { return _Id; }
  const std::string& Name() const { return _Name; }
  int Weight() const { return _Weight; }
  int Num() const { return _Num; }
  const std::vector<int>& BlackBox() const { return _BlackBox; }
  int Limit() const { return _Limit; }
  const std::vector<int>& RandomRate() const { return _RandomRate; }
  const std::vector<int>& RandomWeight() const { return _RandomWeight; }

 private:
  int _Id = 0;
  std::string _Name;
  int _Weight = 0;
  int _Num = 0;
  std::vector<int> _BlackBox;
  int _Limit = 0;
  std::vector<int> _RandomRate;
  std::vector<int> _RandomWeight;
};
