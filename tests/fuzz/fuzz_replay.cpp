// A recording as --replay meets it: the file is read, the game's options are taken from its
// header, and its frames are played through a replay platform. What reads must write back as the
// same recording, and options that read must read again once written.
//
// Input: the recording's text.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/RecordedOptions.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/InputRecording.h"
#include "engine/platform/ReplayPlatform.h"

namespace {

// Frames played per input: enough to reach every recorded line of a corpus file.
constexpr int64_t kMaxFrames = 256;

std::string Written(const engine::InputRecording& recording) {
  std::string text = engine::InputRecording::HeaderLine(recording.options());
  for (const engine::RecordedFrame& frame : recording.frames())
    text += engine::InputRecording::FrameLine(frame);
  return text + engine::InputRecording::EndLine(recording.frameCount());
}

void CheckOptions(const engine::InputRecording& recording) {
  std::string error;
  auto options = RecordedOptions::FromJson(recording.options(), error);
  if (!options) return;
  bool fresh = RecordedOptions::StartedOnFreshStore(recording.options());
  if (!RecordedOptions::FromJson(RecordedOptions::ToJson(*options, fresh), error)) std::abort();
}

void Play(const engine::InputRecording& recording) {
  engine::ReplayPlatform replay(std::make_unique<engine::HeadlessPlatform>(), recording);
  std::vector<engine::InputEvent> events;
  for (int64_t frame = 0; frame < std::min(recording.frameCount(), kMaxFrames); ++frame) {
    replay.clock().BeginFrame();
    events.clear();
    replay.PollEvents(events);
    if (!(replay.clock().unscaledDeltaTime() >= 0.f)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto recording = engine::InputRecording::Parse(fuzz::AsText(data, size), error);
  if (!recording) {
    if (error.find("line ") != 0) std::abort();
    return 0;
  }
  std::string written = Written(*recording);
  auto again = engine::InputRecording::Parse(written, error);
  if (!again || Written(*again) != written) std::abort();
  CheckOptions(*recording);
  Play(*recording);
  return 0;
}
