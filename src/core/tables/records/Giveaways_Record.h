#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A slot candidate of the giveaways draw. Locked rows always get a slot; FirstRewardNum is paid
// until the prize's first piece is won; Num 0 or less is drawn by balance.
class Giveaways_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "DrawReward_Giveaways";
  static const std::vector<TableColumn<Giveaways_Record>>& Columns() {
    static const std::vector<TableColumn<Giveaways_Record>> columns = {
        {"Name", &Giveaways_Record::_Name, true},
        {"Weight", &Giveaways_Record::_Weight},
        {"Limit", &Giveaways_Record::_Limit},
        {"Lock", &Giveaways_Record::_Lock},
        {"FirstRewardNum", &Giveaways_Record::_FirstRewardNum},
        {"Num", &Giveaways_Record::_Num},
    };
    return columns;
  }

  const std::string& Name() const { return _Name; }
  int Weight() const { return _Weight; }
  int Limit() const { return _Limit; }
  bool Lock() const { return _Lock; }
  int FirstRewardNum() const { return _FirstRewardNum; }
  int Num() const { return _Num; }

 private:
  std::string _Name;
  int _Weight = 0;
  int _Limit = 0;
  bool _Lock = false;
  int _FirstRewardNum = 0;
  int _Num = 0;
};
