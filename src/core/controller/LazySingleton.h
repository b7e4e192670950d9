#pragma once

#include <memory>

#include "core/controller/SharedInstances.h"

// A process-wide instance of a plain manager class, created by its parameterless constructor on
// first access. The test harness drops every instance between tests (SharedInstances::ResetAll);
// the game itself never does.
template <class T>
class LazySingleton {
 public:
  static T& Instance() {
    if (!instance_) {
      instance_ = std::make_unique<T>();
      SharedInstances::OnReset([] { instance_.reset(); });
    }
    return *instance_;
  }
  static bool HasInstance() { return instance_ != nullptr; }

 protected:
  LazySingleton() = default;
  ~LazySingleton() = default;

 private:
  static inline std::unique_ptr<T> instance_;
};
