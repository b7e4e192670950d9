#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/platform/InputRecording.h"

namespace engine {

// A virtual clock whose frames last what the recorded frames lasted; after the recording, each
// frame lasts `step`. The local date-time moves with the frames from the recorded start.
class ReplayClock final : public Clock {
 public:
  ReplayClock(DateTime start, const std::vector<RecordedFrame>& frames, int64_t frame_count,
              float step);

  void BeginFrame() override;
  DateTime Now() const override;
  double realTime() const override { return real_time_; }

  // Moves the local date-time without running a frame.
  void SetNow(DateTime now);
  // Frames begun so far.
  int64_t framesBegun() const { return frames_begun_; }

 private:
  float NextDelta();

  struct DeltaChange {
    int64_t frame;
    float delta;
  };
  std::vector<DeltaChange> changes_;
  size_t next_change_ = 0;
  int64_t frame_count_;
  int64_t frames_begun_ = 0;
  float delta_;
  float step_;
  DateTime anchor_;
  double anchor_real_time_ = 0.0;
  double real_time_ = 0.0;
};

}  // namespace engine
