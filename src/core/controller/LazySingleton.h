#pragma once

#include <memory>
#include <utility>

#include "core/controller/GameStatic.h"

// A process-wide instance of a plain manager class, created by its parameterless constructor on
// first access. The test harness drops every instance between tests (SharedInstances::ResetAll);
// the game itself never does.
template <class T>
class LazySingleton {
 public:
  static T& Instance() {
    if (!std::as_const(instance_).value()) instance_ = std::make_unique<T>();
    return *instance_.value();
  }
  static bool HasInstance() { return std::as_const(instance_).value() != nullptr; }

 protected:
  LazySingleton() = default;
  ~LazySingleton() = default;

 private:
  static inline GameStatic<std::unique_ptr<T>> instance_;
};
