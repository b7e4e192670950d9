#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// An attribution milestone (one row per AfEventKind, in order): the event name or prefix and
// its thresholds.
class Statistics_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "Statistics_Statistics";
  static const std::vector<TableColumn<Statistics_Record>>& Columns() {
    static const std::vector<TableColumn<Statistics_Record>> columns = {
        {"Id", &Statistics_Record::_Id, true},
        {"Name", &Statistics_Record::_Name},
        {"Time", &Statistics_Record::_Time},
    };
    return columns;
  }

  int Id() const { return _Id; }
  const std::string& Name() const { return _Name; }
  const std::vector<int>& Time() const { return _Time; }

 private:
  int _Id = 0;
  std::string _Name;
  std::vector<int> _Time;
};
