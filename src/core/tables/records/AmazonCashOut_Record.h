#pragma once

#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// A gift-card cash-out tier: its value, the ads needed before its order opens, and the
// task and review stages (one entry per stage in each array).
class AmazonCashOut_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "CashOut_AmazonCashOut";
  static const std::vector<TableColumn<AmazonCashOut_Record>>& Columns() {
    static const std::vector<TableColumn<AmazonCashOut_Record>> columns = {
        {"CardValue", &AmazonCashOut_Record::_CardValue, true},
        {"NeedAdNum", &AmazonCashOut_Record::_NeedAdNum},
        {"TaskNeedAd", &AmazonCashOut_Record::_TaskNeedAd},
        {"TaskDurTime", &AmazonCashOut_Record::_TaskDurTime},
        {"FinalNeedGem", &AmazonCashOut_Record::_FinalNeedGem},
        {"ReviewDurTime", &AmazonCashOut_Record::_ReviewDurTime},
        {"ReviewNeedAd", &AmazonCashOut_Record::_ReviewNeedAd},
    };
    return columns;
  }

  int CardValue() const { return _CardValue; }
  int NeedAdNum() const { return _NeedAdNum; }
  const std::vector<int>& TaskNeedAd() const { return _TaskNeedAd; }
  const std::vector<int>& TaskDurTime() const { return _TaskDurTime; }
  int FinalNeedGem() const { return _FinalNeedGem; }
  const std::vector<int>& ReviewDurTime() const { return _ReviewDurTime; }
  const std::vector<int>& ReviewNeedAd() const { return _ReviewNeedAd; }

 private:
  int _CardValue = 0;
  int _NeedAdNum = 0;
  std::vector<int> _TaskNeedAd;
  std::vector<int> _TaskDurTime;
  int _FinalNeedGem = 0;
  std::vector<int> _ReviewDurTime;
  std::vector<int> _ReviewNeedAd;
};
