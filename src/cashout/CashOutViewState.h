/*
 * Lists the order window's views and pairs each with its name for the enum-name lookup.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/runtime/EnumNames.h"

// The view the order window shows. CashOutConfirmInfo has no view of its own.
enum class CashOutViewState {
  None = 0,
  PreTask = 1,
  Task = 2,
  ConfirmInfo = 3,
  CashOutConfirmInfo = 4,
  InputInfo = 5,
  Failed = 6,
  Review = 7,
};

template <>
struct EnumNameTable<CashOutViewState> {
  // The size is written out: a ninth view needs a pair and a 9 here, since too many pairs do not
  // compile and too few leave a nameless None entry.
  static constexpr std::array<std::pair<CashOutViewState, std::string_view>, 8> entries{{
      {CashOutViewState::None, "None"},
      {CashOutViewState::PreTask, "PreTask"},
      {CashOutViewState::Task, "Task"},
      {CashOutViewState::ConfirmInfo, "ConfirmInfo"},
      {CashOutViewState::CashOutConfirmInfo, "CashOutConfirmInfo"},
      {CashOutViewState::InputInfo, "InputInfo"},
      {CashOutViewState::Failed, "Failed"},
      {CashOutViewState::Review, "Review"},
  }};
};
