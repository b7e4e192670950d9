#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A slot of the B wheel: as a Wheel slot, with a fixed multiplier Multi applied to the amount.
class Wheel_B_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "DrawReward_Wheel_B";
  static const std::vector<TableColumn<Wheel_B_Record>>& Columns() {
    static const std::vector<TableColumn<Wheel_B_Record>> columns = {
        {"Id", &Wheel_B_Record::_Id, true},       {"Name", &Wheel_B_Record::_Name},
        {"Weight", &Wheel_B_Record::_Weight},     {"Num", &Wheel_B_Record::_Num},
        {"BlackBox", &Wheel_B_Record::_BlackBox}, {"Limit", &Wheel_B_Record::_Limit},
        {"Multi", &Wheel_B_Record::_Multi},
    };
    return columns;
  }

  int Id() const { return _Id; }
  const std::string& Name() const { return _Name; }
  int Weight() const { return _Weight; }
  int Num() const { return _Num; }
  const std::vector<int>& BlackBox() const { return _BlackBox; }
  int Limit() const { return _Limit; }
  int Multi() const { return _Multi; }

 private:
  int _Id = 0;
  std::string _Name;
  int _Weight = 0;
  int _Num = 0;
  std::vector<int> _BlackBox;
  int _Limit = 0;
  int _Multi = 0;
};
