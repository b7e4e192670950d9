#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A reward of the nine-box draw ("Rate" names the multiplier box). A negative Num is drawn by
// balance; BlackBox lists the box counts on which the row is forced; a positive Limit excludes
// the row once the balance has reached it.
class DrawBox_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "DrawReward_DrawBox";
  static const std::vector<TableColumn<DrawBox_Record>>& Columns() {
    static const std::vector<TableColumn<DrawBox_Record>> columns = {
        {"Id", &DrawBox_Record::_Id, true},       {"Name", &DrawBox_Record::_Name},
        {"Weight", &DrawBox_Record::_Weight},     {"Num", &DrawBox_Record::_Num},
        {"BlackBox", &DrawBox_Record::_BlackBox}, {"Limit", &DrawBox_Record::_Limit},
    };
    return columns;
  }

  int Id() const { return _Id; }
  const std::string& Name() const { return _Name; }
  int Weight() const { return _Weight; }
  int Num() const { return _Num; }
  const std::vector<int>& BlackBox() const { return _BlackBox; }
  int Limit() const { return _Limit; }

 private:
  int _Id = 0;
  std::string _Name;
  int _Weight = 0;
  int _Num = 0;
  std::vector<int> _BlackBox;
  int _Limit = 0;
};
