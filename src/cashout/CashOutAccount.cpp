#include "cashout/CashOutAccount.h"

#include <string_view>

#include "engine/base/Utf8.h"

namespace {

std::string_view TrimmedAccount(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

// Counts the bytes that start a character (continuation bytes are 10xxxxxx).
size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

std::optional<std::string> CashOutAccount::Accept(const std::string& first,
                                                  const std::string& second) {
  std::string_view account = TrimmedAccount(first);
  if (account.empty() || account != TrimmedAccount(second) || CharacterCount(account) > kMaxLength)
    return std::nullopt;
  // The account is stored as JSON text, which takes only valid UTF-8.
  return engine::Utf8::Repaired(account);
}
