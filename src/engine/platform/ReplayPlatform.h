#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ForwardingPlatform.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/InputRecording.h"
#include "engine/platform/ReplayClock.h"

namespace engine {

// A headless platform that plays a recording back: each frame lasts what it lasted when recorded
// and gets the input it got then. Input injected into the headless platform comes after the
// recorded input of the same frame; after the recording the platform is plainly headless.
class ReplayPlatform final : public ForwardingPlatform {
 public:
  ReplayPlatform(std::unique_ptr<HeadlessPlatform> inner, const InputRecording& recording);

  bool isHeadless() const override { return true; }
  Clock& clock() override { return clock_; }
  void PollEvents(std::vector<InputEvent>& out) override;

  HeadlessPlatform& headless() { return headless_; }
  ReplayClock& replayClock() { return clock_; }
  // Frames the recording still has to play.
  int64_t framesLeft() const { return frame_count_ - frames_polled_; }

 private:
  HeadlessPlatform& headless_;
  ReplayClock clock_;
  std::vector<RecordedFrame> frames_;
  size_t next_frame_ = 0;
  int64_t frame_count_;
  int64_t frames_polled_ = 0;
};

}  // namespace engine
