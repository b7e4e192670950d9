#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/runtime/EnumNames.h"

// The game's languages, in the order of the language asset: a language's number is its place in
// this list, and its name is also the name of its texts file (Language/Texts/<name>).
#define LANGUAGE_TYPE_ENUM_LIST(X) \
  X(English)                       \
  X(Japanese)                      \
  X(Korean)                        \
  X(Hindi)                         \
  X(Russian)                       \
  X(Portuguese)                    \
  X(German)                        \
  X(French)                        \
  X(ChineseTraditional)            \
  X(Indonesian)                    \
  X(Spanish)                       \
  X(Pilipinas)                     \
  X(Thai)                          \
  X(Laothian)                      \
  X(Vietnamese)

enum class LanguageTypeEnum {
#define LANGUAGE_TYPE_ENUM_VALUE(name) name,
  LANGUAGE_TYPE_ENUM_LIST(LANGUAGE_TYPE_ENUM_VALUE)
#undef LANGUAGE_TYPE_ENUM_VALUE
      LanguageTypeEnumCount,
};

template <>
struct EnumNameTable<LanguageTypeEnum> {
#define LANGUAGE_TYPE_ENUM_ENTRY(name) std::pair{LanguageTypeEnum::name, std::string_view(#name)},
  static constexpr std::array entries{LANGUAGE_TYPE_ENUM_LIST(LANGUAGE_TYPE_ENUM_ENTRY)};
#undef LANGUAGE_TYPE_ENUM_ENTRY
};
