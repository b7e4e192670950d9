/*
 * Names the three cash-out tables and gives each value its text through EnumNameTable, so that
 * code can log a kind by name.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/runtime/EnumNames.h"

// Which table a cash-out order belongs to.
enum class CashOutKind { Gold = 0, Cash = 1, Amazon = 2 };

template <>
struct EnumNameTable<CashOutKind> {
  static constexpr std::array<std::pair<CashOutKind, std::string_view>, 3> entries{{
      {CashOutKind::Gold, "Gold"},
      {CashOutKind::Cash, "Cash"},
      {CashOutKind::Amazon, "Amazon"},
  }};
};
