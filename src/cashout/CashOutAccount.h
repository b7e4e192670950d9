#pragma once

#include <optional>
#include <string>

// The payment account the player types twice.
class CashOutAccount {
 public:
  static constexpr size_t kMaxLength = 254;

  // The account, trimmed (invalid UTF-8 replaced), when both inputs agree and it is neither empty
  // nor longer than kMaxLength; nothing otherwise.
  static std::optional<std::string> Accept(const std::string& first, const std::string& second);
};
