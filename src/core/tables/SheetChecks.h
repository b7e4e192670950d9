#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/SheetReader.h"
#include "core/tables/SheetSchema.h"
#include "core/tables/TableProblem.h"

// What a table checker rule sees: the sheets that could be read, the window classes the game
// knows, and where to report. Each problem names the file, line and column.
class SheetChecks {
 public:
  using Sheets = std::map<const SheetSchema*, SheetRows>;

  SheetChecks(const Sheets& sheets, const std::set<std::string, std::less<>>& windowClasses,
              std::vector<TableProblem>& problems)
      : _sheets(sheets), _windowClasses(windowClasses), _problems(problems) {}

  // The rows of record class R's sheet; null when it could not be read.
  template <class R>
  const SheetRows* Sheet() const {
    auto it = _sheets.find(&R::Schema());
    return it == _sheets.end() ? nullptr : &it->second;
  }

  // Reports `message(row)` against `column` for every row of R where it is not empty.
  template <class R, class F>
  void EachRow(std::string_view column, F&& message) {
    const SheetRows* sheet = Sheet<R>();
    if (!sheet) return;
    for (size_t i = 0; i < sheet->size(); ++i) {
      std::string text = message(sheet->Row<R>(i));
      if (!text.empty()) AtRow(*sheet, i, column, std::move(text));
    }
  }

  // The sheet of R has `expected` rows.
  template <class R>
  void CheckRowCount(size_t expected) {
    if (const SheetRows* sheet = Sheet<R>()) CheckRowCount(*sheet, expected);
  }
  // The rows of R's sheet have the Ids firstId, firstId + 1 ... in order.
  template <class R>
  void CheckIdsInOrder(int firstId) {
    const SheetRows* sheet = Sheet<R>();
    if (!sheet) return;
    for (size_t i = 0; i < sheet->size(); ++i) {
      int id = sheet->Row<R>(i).Id();
      int expected = firstId + static_cast<int>(i);
      if (id != expected) AtRow(*sheet, i, "Id", "Id " + Text(id) + ", expected " + Text(expected));
    }
  }

  void AtRow(const SheetRows& sheet, size_t row, std::string_view column, std::string message);
  void AtSheet(const SheetRows& sheet, std::string message);
  template <class R>
  void AtSheet(std::string message) {
    if (const SheetRows* sheet = Sheet<R>()) AtSheet(*sheet, std::move(message));
  }

  bool IsWindowClass(std::string_view name) const { return _windowClasses.count(name) > 0; }

 private:
  void CheckRowCount(const SheetRows& sheet, size_t expected);
  static std::string Text(int value) { return std::to_string(value); }

  const Sheets& _sheets;
  const std::set<std::string, std::less<>>& _windowClasses;
  std::vector<TableProblem>& _problems;
};
