#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/runtime/EnumNames.h"

// Where a cash-out order stands: waiting for its requirement, ready, in a timed task stage,
// failed (its stage ran out of time), in review, or waiting for the last gems.
enum class CashOutTaskState {
  None = 0,
  CanCashOut = 1,
  Task = 2,
  TaskFail = 3,
  Review = 4,
  NeedGem = 5
};

template <>
struct EnumNameTable<CashOutTaskState> {
  static constexpr std::array<std::pair<CashOutTaskState, std::string_view>, 6> entries{{
      {CashOutTaskState::None, "None"},
      {CashOutTaskState::CanCashOut, "CanCashOut"},
      {CashOutTaskState::Task, "Task"},
      {CashOutTaskState::TaskFail, "TaskFail"},
      {CashOutTaskState::Review, "Review"},
      {CashOutTaskState::NeedGem, "NeedGem"},
  }};
};
