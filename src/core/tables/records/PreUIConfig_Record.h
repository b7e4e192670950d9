#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A window class to preload, in sheet order.
class PreUIConfig_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "PreUIConfig_PreUIConfig";
  static const std::vector<TableColumn<PreUIConfig_Record>>& Columns() {
    static const std::vector<TableColumn<PreUIConfig_Record>> columns = {
        {"Id", &PreUIConfig_Record::_Id, true},
        {"Name", &PreUIConfig_Record::_Name},
    };
    return columns;
  }

  int Id() const { return _Id; }
  const std::string& Name() const { return _Name; }

 private:
  int _Id = 0;
  std::string _Name;
};
