/*
 * Adds recorded events to polling by matching the number of polls against the recorded frame
 * numbers.
 */
#include "engine/platform/ReplayPlatform.h"

#include <iterator>

namespace engine {

// headless_ has to be declared before clock_, which takes its start time and step from it. The
// parameter `inner` is already moved from, hence this->inner().
ReplayPlatform::ReplayPlatform(std::unique_ptr<HeadlessPlatform> inner,
                               const InputRecording& recording)
    : ForwardingPlatform(std::move(inner)),
      headless_(static_cast<HeadlessPlatform&>(this->inner())),
      clock_(headless_.virtualClock().Now(), recording.frames(), recording.frameCount(),
             headless_.virtualClock().step()),
      frames_(recording.frames()),
      frame_count_(recording.frameCount()) {}

void ReplayPlatform::PollEvents(std::vector<InputEvent>& out) {
  if (next_frame_ < frames_.size() && frames_[next_frame_].frame == frames_polled_) {
    // The events can be moved out because the cursor passes each frame once.
    std::vector<InputEvent>& events = frames_[next_frame_++].events;
    out.insert(out.end(), std::make_move_iterator(events.begin()),
               std::make_move_iterator(events.end()));
  }
  ++frames_polled_;
  headless_.PollEvents(out);
}

}  // namespace engine
