/*
 * Measures frames on the steady clock, which changes to the system time do not disturb.
 */
#include "engine/base/RealClock.h"

#include <algorithm>

namespace engine {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()), last_frame_(start_) {}

void RealClock::BeginFrame() {
  auto now = std::chrono::steady_clock::now();
  float delta = first_frame_ ? 0.f : std::chrono::duration<float>(now - last_frame_).count();
  first_frame_ = false;
  // Stores the real time even when the delta is capped, so the excess of a stall is dropped, not
  // carried into later frames.
  last_frame_ = now;
  Advance(std::min(delta, max_delta_));
}

DateTime RealClock::Now() const {
  return DateTime::SystemNow();
}

double RealClock::realTime() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace engine
