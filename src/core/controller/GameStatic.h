#pragma once

#include <type_traits>
#include <utility>

#include "core/controller/SharedInstances.h"

// A mutable static of game code. It holds its value for one game: when a fresh game starts in the
// same process (SharedInstances::ResetAll, as between harness runs) it returns to its initial
// value. Every mutable static of the game is one of these, so no game inherits state from the one
// before. A static joins the reset list the first time it is handed out for writing in a game, so
// statics are reset newest first, as the managers they hold were created.
template <class T>
class GameStatic {
 public:
  constexpr GameStatic() = default;
  constexpr explicit GameStatic(T initial) : value_(initial), initial_(std::move(initial)) {}
  GameStatic(const GameStatic&) = delete;
  GameStatic& operator=(const GameStatic&) = delete;

  T& value() {
    JoinReset();
    return value_;
  }
  const T& value() const { return value_; }
  T& operator*() { return value(); }
  T* operator->() { return &value(); }
  operator T&() { return value(); }
  operator const T&() const { return value_; }
  GameStatic& operator=(T value) {
    this->value() = std::move(value);
    return *this;
  }

 private:
  void JoinReset() {
    if (joined_) return;
    joined_ = true;
    SharedInstances::OnReset([this] { Reset(); });
  }
  void Reset() {
    joined_ = false;
    if constexpr (std::is_copy_assignable_v<T>)
      value_ = initial_;
    else
      value_ = T{};
  }

  T value_{};
  T initial_{};
  bool joined_ = false;
};
