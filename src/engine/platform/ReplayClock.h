#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/VirtualClock.h"
#include "engine/platform/InputRecording.h"

namespace engine {

// A virtual clock whose frames last what the recorded frames lasted; after the recording, each
// frame lasts `step`. The local date-time moves with the frames from the recorded start.
class ReplayClock final : public VirtualClock {
 public:
  ReplayClock(DateTime start, const std::vector<RecordedFrame>& frames, int64_t frame_count,
              float step);

  // Frames begun so far.
  int64_t framesBegun() const { return frames_begun_; }

 private:
  float NextFrameDelta() override;

  struct DeltaChange {
    int64_t frame;
    float delta;
  };
  std::vector<DeltaChange> changes_;
  size_t next_change_ = 0;
  int64_t frame_count_;
  int64_t frames_begun_ = 0;
  float delta_;
};

}  // namespace engine
