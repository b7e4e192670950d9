#pragma once

#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// The new-player cash-out activity (the game reads the first row): the cash it asks for, how
// long it runs, the gift-card conditions and the first amounts credited.
class NewPlayerActive_Record : public TableRow {
 public:
  static constexpr std::string_view kSheetName = "CashOut_NewPlayerActive";
  static const std::vector<TableColumn<NewPlayerActive_Record>>& Columns() {
    static const std::vector<TableColumn<NewPlayerActive_Record>> columns = {
        {"NeedCash", &NewPlayerActive_Record::_NeedCash, true},
        {"ActiveDur", &NewPlayerActive_Record::_ActiveDur},
        {"AmazonConditionDay", &NewPlayerActive_Record::_AmazonConditionDay},
        {"AmazonConditionAd", &NewPlayerActive_Record::_AmazonConditionAd},
        {"CashFirstNum", &NewPlayerActive_Record::_CashFirstNum},
        {"AmazonFirstNum", &NewPlayerActive_Record::_AmazonFirstNum},
    };
    return columns;
  }

  int NeedCash() const { return _NeedCash; }
  // Seconds.
  int ActiveDur() const { return _ActiveDur; }
  int AmazonConditionDay() const { return _AmazonConditionDay; }
  int AmazonConditionAd() const { return _AmazonConditionAd; }
  int CashFirstNum() const { return _CashFirstNum; }
  int AmazonFirstNum() const { return _AmazonFirstNum; }

 private:
  int _NeedCash = 0;
  int _ActiveDur = 0;
  int _AmazonConditionDay = 0;
  int _AmazonConditionAd = 0;
  int _CashFirstNum = 0;
  int _AmazonFirstNum = 0;
};
