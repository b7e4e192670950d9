#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A slot of the score wheel (Id 1 to 8). A negative Num is drawn by balance; BlackBox lists the
// spin numbers on which the slot is forced; RandomRate/RandomWeight are its multipliers.
class Wheel_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "DrawReward_Wheel";
  static const std::vector<TableColumn<Wheel_Record>>& Columns() {
    static const std::vector<TableColumn<Wheel_Record>> columns = {
        {"Id", &Wheel_Record::_Id, true},           {"Name", &Wheel_Record::_Name},
        {"Weight", &Wheel_Record::_Weight},         {"Num", &Wheel_Record::_Num},
        {"BlackBox", &Wheel_Record::_BlackBox},     {"Limit", &Wheel_Record::_Limit},
        {"RandomRate", &Wheel_Record::_RandomRate}, {"RandomWeight", &Wheel_Record::_RandomWeight},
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
