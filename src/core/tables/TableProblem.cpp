/*
 * Builds the one-line text of a problem, adding line, column and column name only where set.
 */
#include "core/tables/TableProblem.h"

#include <fmt/format.h>

std::string TableProblem::ToString() const {
  std::string text = file;
  if (line > 0) text += fmt::format(": line {}", line);
  if (column > 0) text += fmt::format(", column {}", column);
  if (!columnName.empty()) text += fmt::format(" ({})", columnName);
  return text + ": " + message;
}
