#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

namespace engine {

// Frame time and local date-time. Every "now" of the program comes from here, so a virtual clock
// can replay days of play in milliseconds.
class Clock {
 public:
  virtual ~Clock() = default;

  // Called by the frame loop once at the start of every frame.
  virtual void BeginFrame() = 0;
  // The device's local date-time at this moment of the frame.
  virtual DateTime Now() const = 0;

  // Seconds the last frame took (scaled by timeScale).
  float deltaTime() const { return delta_time_; }
  // Seconds the last frame took, not scaled.
  float unscaledDeltaTime() const { return unscaled_delta_; }
  // Seconds of game time since start.
  double time() const { return time_; }
  // Seconds of real time since start (virtual in a virtual clock).
  virtual double realTime() const = 0;
  int64_t frameCount() const { return frame_count_; }

  float timeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale < 0.f ? 0.f : scale; }

 protected:
  void Advance(float unscaled_seconds);

 private:
  float delta_time_ = 0.f;
  float unscaled_delta_ = 0.f;
  double time_ = 0.0;
  int64_t frame_count_ = 0;
  float time_scale_ = 1.f;
};

}  // namespace engine
