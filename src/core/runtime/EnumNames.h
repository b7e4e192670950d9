#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of an enumeration's values, for texts that name a value (stored settings,
// configuration sheets). An enumeration takes part by specialising EnumNameTable with
//   static constexpr std::array<std::pair<E, std::string_view>, N> entries{{...}};
template <class E>
struct EnumNameTable;

template <class E>
concept NamedEnum = requires {
  EnumNameTable<E>::entries;
};

// The value's name; empty for a value that has none.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& [v, name] : EnumNameTable<E>::entries)
    if (v == value) return name;
  return {};
}

// The value whose name equals the text exactly (case-sensitive); nothing for any other text.
template <NamedEnum E>
constexpr std::optional<E> ParseEnumName(std::string_view text) {
  for (const auto& [v, name] : EnumNameTable<E>::entries)
    if (name == text) return v;
  return std::nullopt;
}
