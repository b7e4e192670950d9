#include "engine/base/VirtualClock.h"

namespace engine {

VirtualClock::VirtualClock(DateTime start, float step) : anchor_(start), step_(step) {}

void VirtualClock::BeginFrame() {
  float delta = NextFrameDelta();
  real_time_ += delta;
  Advance(delta);
}

// The first frame starts the clock at zero, as a real start-up does.
float VirtualClock::NextFrameDelta() {
  float delta = first_frame_ ? 0.f : step_;
  first_frame_ = false;
  return delta;
}

DateTime VirtualClock::Now() const {
  return anchor_.AddSeconds(real_time_ - anchor_real_time_);
}

void VirtualClock::SetNow(DateTime now) {
  anchor_ = now;
  anchor_real_time_ = real_time_;
}

}  // namespace engine
