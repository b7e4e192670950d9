#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/tables/TableProblem.h"

// Checks the sheet files of a folder against what the game needs of them: every cell parses,
// keys are unique, and each sheet's content keeps the promises its features rely on (wheel slots
// 1 to 8, a weightless multiplier box, reward and channel names that exist, matching stage
// arrays ...).
class TableChecker {
 public:
  struct Report {
    int sheets = 0;                      // sheets that could be read
    int rows = 0;                        // rows in those sheets
    std::vector<TableProblem> problems;  // by file, then line
  };

  // Reads "<Workbook>_<Worksheet>.csv" for every sheet of the game from `directory`.
  static Report CheckDirectory(const std::filesystem::path& directory);
};
