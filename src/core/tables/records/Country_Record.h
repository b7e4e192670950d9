#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A country by device region code: its payout channels (the first one is shown), its currency
// pattern ("${0}") and the multiple applied to cash amounts before they are shown.
class Country_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "Country_Country";
  static const std::vector<TableColumn<Country_Record>>& Columns() {
    static const std::vector<TableColumn<Country_Record>> columns = {
        {"Code", &Country_Record::_Code, true},
        {"Name", &Country_Record::_Name},
        {"Symbol", &Country_Record::_Symbol},
        {"Multiple", &Country_Record::_Multiple},
    };
    return columns;
  }

  const std::string& Code() const { return _Code; }
  const std::vector<std::string>& Name() const { return _Name; }
  const std::string& Symbol() const { return _Symbol; }
  int Multiple() const { return _Multiple; }

 private:
  std::string _Code;
  std::vector<std::string> _Name;
  std::string _Symbol;
  int _Multiple = 0;
};
