#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/runtime/EnumNames.h"

// What a daily task counts. The daily-task sheet names a kind by its exact name.
enum class DailyTaskKind { Challenge = 0, Win = 1, Wheel = 2 };

template <>
struct EnumNameTable<DailyTaskKind> {
  static constexpr std::array<std::pair<DailyTaskKind, std::string_view>, 3> entries{{
      {DailyTaskKind::Challenge, "Challenge"},
      {DailyTaskKind::Win, "Win"},
      {DailyTaskKind::Wheel, "Wheel"},
  }};
};
