#pragma once

#include <string>

#include "core/controller/GameStatic.h"

// The device's advertising identifier. The request is answered later (on a following frame);
// the answer is kept only when the device allows tracking.
class AdIdUtil {
 public:
  static void Request();
  // The identifier, or "" while none has arrived; asks again when empty.
  static std::string ADID();

 private:
  static void OnAnswer(const std::string& id, bool trackingEnabled);

  static inline GameStatic<std::string> adid;
  static inline GameStatic<bool> pending{false};
};
