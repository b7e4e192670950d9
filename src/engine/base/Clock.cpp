#include "engine/base/Clock.h"

namespace engine {

// Steps the clock by one frame; at time scale 0 game time stands still while frames keep counting.
void Clock::Advance(float unscaled_seconds) {
  unscaled_delta_ = unscaled_seconds;
  delta_time_ = unscaled_seconds * time_scale_;
  time_ += delta_time_;
  ++frame_count_;
}

}  // namespace engine
