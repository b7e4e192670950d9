#pragma once

#include <chrono>

#include "engine/base/Clock.h"

namespace engine {

// The wall clock: frames last as long as they really take (capped so a stall does not jump the
// game ahead), and "now" is the machine's local time.
class RealClock final : public Clock {
 public:
  RealClock();

  void BeginFrame() override;
  DateTime Now() const override;
  double realTime() const override;

  void SetMaxDelta(float seconds) { max_delta_ = seconds; }

 private:
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point last_frame_;
  float max_delta_ = 0.1f;
  bool first_frame_ = true;
};

}  // namespace engine
