#pragma once

#include <string>

// One fault found in a sheet file, located by line and column (1-based; 0 = not applicable).
struct TableProblem {
  std::string file;
  int line = 0;
  int column = 0;
  std::string columnName;
  std::string message;

  // "Tables/X.csv: line 4, column 3 (Weight): message"; the parts that do not apply are left out.
  std::string ToString() const;
};
