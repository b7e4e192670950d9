#include "engine/platform/ReplayClock.h"

namespace engine {

ReplayClock::ReplayClock(DateTime start, const std::vector<RecordedFrame>& frames,
                         int64_t frame_count, float step)
    : frame_count_(frame_count), delta_(step), step_(step), anchor_(start) {
  changes_.reserve(frames.size());
  for (const RecordedFrame& frame : frames) changes_.push_back({frame.frame, frame.delta});
}

float ReplayClock::NextDelta() {
  if (frames_begun_ >= frame_count_) return step_;
  if (next_change_ < changes_.size() && changes_[next_change_].frame == frames_begun_)
    delta_ = changes_[next_change_++].delta;
  return delta_;
}

void ReplayClock::BeginFrame() {
  float delta = NextDelta();
  ++frames_begun_;
  real_time_ += delta;
  Advance(delta);
}

DateTime ReplayClock::Now() const {
  return anchor_.AddSeconds(real_time_ - anchor_real_time_);
}

void ReplayClock::SetNow(DateTime now) {
  anchor_ = now;
  anchor_real_time_ = real_time_;
}

}  // namespace engine
