/*
 * Checks the contents of the country, preload and user group sheets. AddTo hands the checker one
 * function per sheet; each gets a SheetChecks and runs small row tests through it. A row test
 * answers with the problem as text, and an empty text means the row is fine.
 */
#include "core/tables/CoreSheetRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "cashout/PayChannel.h"
#include "core/tables/SheetChecks.h"
#include "core/tables/TableChecker.h"
#include "core/tables/records/Country_Record.h"
#include "core/tables/records/PreUIConfig_Record.h"
#include "core/tables/records/UserGroup_Record.h"
#include "core/windows/CoreWindowNames.h"

namespace {

bool IsUpperCaseCode(std::string_view code) {
  // An empty code needs its own test because all_of is true for an empty range. The cast is needed
  // because isupper is undefined for negative char values.
  return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
    return std::isupper(static_cast<unsigned char>(c));
  });
}

std::string CountryChannelsProblem(const Country_Record& row) {
  if (row.Name().empty()) return "no payout channel";
  for (const std::string& channel : row.Name()) {
    // The first unknown name ends the test, so a row with two bad channels reports one at a time.
    if (!ParseEnumName<PayChannel>(channel))
      return fmt::format("\"{}\" is not a PayChannel name", channel);
  }
  return "";
}

void CheckCountry(SheetChecks& checks) {
  checks.EachRow<Country_Record>("Code", [](const Country_Record& row) -> std::string {
    return IsUpperCaseCode(row.Code()) ? "" : "a region code is upper-case letters";
  });
  checks.EachRow<Country_Record>("Name", CountryChannelsProblem);
  checks.EachRow<Country_Record>("Symbol", [](const Country_Record& row) -> std::string {
    // The amount is put in place of {0}: "${0}" passes and "$" alone does not. The doubled braces
    // in the message below print as single ones.
    if (row.Symbol().find("{0}") != std::string::npos) return "";
    return fmt::format("\"{}\" has no {{0}} for the amount", row.Symbol());
  });
  checks.EachRow<Country_Record>("Multiple", [](const Country_Record& row) -> std::string {
    return row.Multiple() >= 1 ? "" : fmt::format("multiple {} is below 1", row.Multiple());
  });
}

void CheckPreUIConfig(SheetChecks& checks) {
  checks.EachRow<PreUIConfig_Record>("Name", [&checks](const PreUIConfig_Record& row) {
    if (checks.IsWindowClass(row.Name())) return std::string();
    return fmt::format("\"{}\" is not a window class", row.Name());
  });
}

void CheckUserGroup(SheetChecks& checks) {
  const SheetRows* sheet = checks.Sheet<UserGroup_Record>();
  if (!sheet) return;
  checks.EachRow<UserGroup_Record>("GroupId", [](const UserGroup_Record& row) -> std::string {
    return IsUpperCaseCode(row.GroupId()) ? "" : "group ids are upper-case letters";
  });
  checks.EachRow<UserGroup_Record>("Country", [](const UserGroup_Record& row) -> std::string {
    for (const std::string& code : row.Country()) {
      if (!IsUpperCaseCode(code))
        return fmt::format("\"{}\" is not an upper-case region code", code);
    }
    return "";
  });
  checks.EachRow<UserGroup_Record>("Weight", [](const UserGroup_Record& row) -> std::string {
    // Zero is allowed for a single row; it is the total below that must be positive.
    return row.Weight() >= 0 ? "" : "the weight must be 0 or more";
  });
  int total = 0;
  for (size_t i = 0; i < sheet->size(); ++i) total += sheet->Row<UserGroup_Record>(i).Weight();
  // SaveManager draws a group by these weights when no row lists the player's country, so weights
  // of 0 and 0 leave nothing to draw from. Reported for the sheet because no single row is at
  // fault; a sheet without rows ends here too.
  if (total <= 0) checks.AtSheet(*sheet, "the weights add up to nothing");
}

}  // namespace

void CoreSheetRules::AddTo(TableChecker& checker) {
  checker.AddWindowClasses(kCoreWindowNames);
  checker.AddRule(CheckCountry);
  checker.AddRule(CheckPreUIConfig);
  checker.AddRule(CheckUserGroup);
}
