#pragma once

#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A cash cash-out tier: its value, the gem chips needed after paying, and the task and
// review stages (one entry per stage in each array).
class CashCashOut_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "CashOut_CashCashOut";
  static const std::vector<TableColumn<CashCashOut_Record>>& Columns() {
    static const std::vector<TableColumn<CashCashOut_Record>> columns = {
        {"CardValue", &CashCashOut_Record::_CardValue, true},
        {"NeedGemNum", &CashCashOut_Record::_NeedGemNum},
        {"TaskNeedAd", &CashCashOut_Record::_TaskNeedAd},
        {"TaskDurTime", &CashCashOut_Record::_TaskDurTime},
        {"FinalNeedGem", &CashCashOut_Record::_FinalNeedGem},
        {"ReviewDurTime", &CashCashOut_Record::_ReviewDurTime},
        {"ReviewNeedAd", &CashCashOut_Record::_ReviewNeedAd},
    };
    return columns;
  }

  int CardValue() const { return _CardValue; }
  int NeedGemNum() const { return _NeedGemNum; }
  const std::vector<int>& TaskNeedAd() const { return _TaskNeedAd; }
  const std::vector<int>& TaskDurTime() const { return _TaskDurTime; }
  int FinalNeedGem() const { return _FinalNeedGem; }
  const std::vector<int>& ReviewDurTime() const { return _ReviewDurTime; }
  const std::vector<int>& ReviewNeedAd() const { return _ReviewNeedAd; }

 private:
  int _CardValue = 0;
  int _NeedGemNum = 0;
  std::vector<int> _TaskNeedAd;
  std::vector<int> _TaskDurTime;
  int _FinalNeedGem = 0;
  std::vector<int> _ReviewDurTime;
  std::vector<int> _ReviewNeedAd;
};
