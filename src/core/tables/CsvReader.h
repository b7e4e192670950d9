#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableProblem.h"

// One record of a CSV text: its cells and the line it starts on (1-based).
struct CsvRecord {
  int line = 0;
  std::vector<std::string> cells;
};

// Reads comma-separated text: fields in double quotes may hold commas, line breaks and doubled
// quotes; records end with LF, CRLF or CR; a leading UTF-8 byte-order mark and empty lines are
// skipped.
class CsvReader {
 public:
  // Every record, or nothing with a problem (for `file`) when the quoting is malformed.
  static std::vector<CsvRecord> Parse(std::string_view text, const std::string& file,
                                      std::vector<TableProblem>& problems);
};
