#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A reward competing for reward slot Index of a gift box. Num 0 or less is drawn by balance;
// Rate multiplies the amount; a Limit of 1 or more excludes the row once the balance reaches it.
class GiftBox_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "DrawReward_GiftBox";
  static const std::vector<TableColumn<GiftBox_Record>>& Columns() {
    static const std::vector<TableColumn<GiftBox_Record>> columns = {
        {"Id", &GiftBox_Record::_Id, true}, {"Name", &GiftBox_Record::_Name},
        {"Limit", &GiftBox_Record::_Limit}, {"Index", &GiftBox_Record::_Index},
        {"Num", &GiftBox_Record::_Num},     {"Weight", &GiftBox_Record::_Weight},
        {"Rate", &GiftBox_Record::_Rate},
    };
    return columns;
  }

  int Id() const { return _Id; }
  const std::string& Name() const { return _Name; }
  int Limit() const { return _Limit; }
  int Index() const { return _Index; }
  int Num() const { return _Num; }
  int Weight() const { return _Weight; }
  float Rate() const { return _Rate; }

 private:
  int _Id = 0;
  std::string _Name;
  int _Limit = 0;
  int _Index = 0;
  int _Num = 0;
  int _Weight = 0;
  float _Rate = 0;
};
