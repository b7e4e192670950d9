#pragma once

#include "engine/base/Clock.h"

namespace engine {

// A clock for headless runs: each frame lasts exactly `step` seconds and the local date-time moves
// with the frames from a start that can be set at any moment.
class VirtualClock : public Clock {
 public:
  static constexpr float kDefaultStep = 1.f / 60.f;

  explicit VirtualClock(DateTime start = DateTime::FromFields(2027, 1, 1, 9, 0, 0),
                        float step = kDefaultStep);

  void BeginFrame() override;
  DateTime Now() const override;
  double realTime() const override { return real_time_; }

  // Moves the local date-time without running a frame.
  void SetNow(DateTime now);
  float step() const { return step_; }

 protected:
  // How long the frame that begins now lasts.
  virtual float NextFrameDelta();

 private:
  DateTime anchor_;
  double anchor_real_time_ = 0.0;
  double real_time_ = 0.0;
  float step_;
  bool first_frame_ = true;
};

}  // namespace engine
