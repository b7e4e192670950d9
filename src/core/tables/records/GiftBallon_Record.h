#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A reward of the gift balloon. A negative Num is drawn by balance; a positive Limit excludes
// the row once the balance has reached it.
class GiftBallon_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "DrawReward_GiftBallon";
  static const std::vector<TableColumn<GiftBallon_Record>>& Columns() {
    static const std::vector<TableColumn<GiftBallon_Record>> columns = {
        {"Id", &GiftBallon_Record::_Id, true},   {"Name", &GiftBallon_Record::_Name},
        {"Weight", &GiftBallon_Record::_Weight}, {"Num", &GiftBallon_Record::_Num},
        {"Limit", &GiftBallon_Record::_Limit},
    };
    return columns;
  }

  int Id() const { return _Id; }
  const std::string& Name() const { return _Name; }
  int Weight() const { return _Weight; }
  int Num() const { return _Num; }
  int Limit() const { return _Limit; }

 private:
  int _Id = 0;
  std::string _Name;
  int _Weight = 0;
  int _Num = 0;
  int _Limit = 0;
};
