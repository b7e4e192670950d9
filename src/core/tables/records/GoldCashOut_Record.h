#pragma once

#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A gold cash-out tier: the card's value, the gold and ads it needs, and the task and review
// stages (one entry per stage in each array).
class GoldCashOut_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "CashOut_GoldCashOut";
  static const std::vector<TableColumn<GoldCashOut_Record>>& Columns() {
    static const std::vector<TableColumn<GoldCashOut_Record>> columns = {
        {"CardValue", &GoldCashOut_Record::_CardValue, true},
        {"NeedGold", &GoldCashOut_Record::_NeedGold},
        {"NeedAdNum", &GoldCashOut_Record::_NeedAdNum},
        {"TaskNeedAd", &GoldCashOut_Record::_TaskNeedAd},
        {"TaskDurTime", &GoldCashOut_Record::_TaskDurTime},
        {"FinalNeedGem", &GoldCashOut_Record::_FinalNeedGem},
        {"ReviewDurTime", &GoldCashOut_Record::_ReviewDurTime},
        {"ReviewNeedAd", &GoldCashOut_Record::_ReviewNeedAd},
    };
    return columns;
  }

  int CardValue() const { return _CardValue; }
  int NeedGold() const { return _NeedGold; }
  int NeedAdNum() const { return _NeedAdNum; }
  const std::vector<int>& TaskNeedAd() const { return _TaskNeedAd; }
  const std::vector<int>& TaskDurTime() const { return _TaskDurTime; }
  int FinalNeedGem() const { return _FinalNeedGem; }
  const std::vector<int>& ReviewDurTime() const { return _ReviewDurTime; }
  const std::vector<int>& ReviewNeedAd() const { return _ReviewNeedAd; }

 private:
  int _CardValue = 0;
  int _NeedGold = 0;
  int _NeedAdNum = 0;
  std::vector<int> _TaskNeedAd;
  std::vector<int> _TaskDurTime;
  int _FinalNeedGem = 0;
  std::vector<int> _ReviewDurTime;
  std::vector<int> _ReviewNeedAd;
};
