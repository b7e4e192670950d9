/*
 * Steps through the recorded frame times with a single cursor, which works because the frame
 * numbers rise.
 */
#include "engine/platform/ReplayClock.h"

namespace engine {

ReplayClock::ReplayClock(DateTime start, const std::vector<RecordedFrame>& frames,
                         int64_t frame_count, float step)
    : VirtualClock(start, step), frame_count_(frame_count), delta_(step) {
  changes_.reserve(frames.size());
  for (const RecordedFrame& frame : frames) changes_.push_back({frame.frame, frame.delta});
}

float ReplayClock::NextFrameDelta() {
  const int64_t frame = frames_begun_++;
  if (frame >= frame_count_) return step();
  // With changes at frames 0 and 2, frame 1 matches nothing and keeps frame 0's time.
  if (next_change_ < changes_.size() && changes_[next_change_].frame == frame)
    delta_ = changes_[next_change_++].delta;
  return delta_;
}

}  // namespace engine
