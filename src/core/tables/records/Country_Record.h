#pragma once

#include <string>
#include <vector>

#include "core/tables/TableRecord.h"

#define COUNTRY_COLUMNS(KEY, COLUMN)     \
  KEY(std::string, Code)                 \
  COLUMN(std::vector<std::string>, Name) \
  COLUMN(std::string, Symbol)            \
  COLUMN(int, Multiple)

// A country by device region code: its payout channels (the first one is shown), its currency
// pattern ("${0}") and the multiple applied to cash amounts before they are shown.
class Country_Record : public TableRow {
  TABLE_RECORD(Country_Record, "Country_Country", COUNTRY_COLUMNS)
};

#undef COUNTRY_COLUMNS
