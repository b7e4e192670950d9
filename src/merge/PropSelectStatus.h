/*
 * Defines the prop selection states and their name table; a new state needs its own entry there
 * and a larger array size to hold it.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/runtime/EnumNames.h"

// Which prop's selection is on over the board.
enum class PropSelectStatus { None = 0, Bome = 1, Plus = 2, Delete = 3 };

template <>
struct EnumNameTable<PropSelectStatus> {
  static constexpr std::array<std::pair<PropSelectStatus, std::string_view>, 4> entries{{
      {PropSelectStatus::None, "None"},
      {PropSelectStatus::Bome, "Bome"},
      {PropSelectStatus::Plus, "Plus"},
      {PropSelectStatus::Delete, "Delete"},
  }};
};
