#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableProblem.h"

class SheetChecks;

// Checks the sheet files of a folder against what the game needs of them: every cell parses and
// keys are unique, and then each rule added runs over the sheets that could be read. The
// subsystems add the rules their features rely on (wheel slots 1 to 8, reward and channel names
// that exist, matching stage arrays ...) and the names of their window classes.
class TableChecker {
 public:
  struct Report {
    int sheets = 0;                      // sheets that could be read
    int rows = 0;                        // rows in those sheets
    std::vector<TableProblem> problems;  // by file, then line
  };
  using Rule = std::function<void(SheetChecks&)>;

  void AddRule(Rule rule);
  // Window class names that sheets may name (a window to preload, for one).
  void AddWindowClasses(std::span<const std::string_view> names);

  // Reads "<Workbook>_<Worksheet>.csv" for every sheet of the game from `directory`.
  Report CheckDirectory(const std::filesystem::path& directory) const;

 private:
  std::vector<Rule> _rules;
  std::set<std::string, std::less<>> _windowClasses;
};
