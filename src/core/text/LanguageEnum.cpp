/*
 * Builds the key names from the same list as the enumeration, so a number indexes its name
 * directly and the reverse lookup is a linear, case-sensitive search.
 */
#include "core/text/LanguageEnum.h"

#include <array>

namespace {

constexpr std::array kNames = {
#define LANGUAGE_ENUM_NAME(name) std::string_view(#name),
    LANGUAGE_ENUM_LIST(LANGUAGE_ENUM_NAME)
#undef LANGUAGE_ENUM_NAME
        std::string_view("LanguageEnumCount"),
};

static_assert(kNames.size() == static_cast<size_t>(LanguageEnum::LanguageEnumCount) + 1);

}  // namespace

std::string LanguageEnumName(LanguageEnum key) {
  auto index = static_cast<size_t>(key);
  // A negative value turns into a huge size_t, fails this bound and is printed as a number, so -1
  // gives "-1".
  if (index < kNames.size()) return std::string(kNames[index]);
  return std::to_string(static_cast<int>(key));
}

std::optional<LanguageEnum> LanguageEnumFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<LanguageEnum>(i);
  return std::nullopt;
}
