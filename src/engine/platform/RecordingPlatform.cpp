/*
 * Passes polling on to the inner platform and writes down what each frame received. Create writes
 * the header before the platform can be polled, each PollEvents call counts as one frame, and the
 * destructor writes the final count.
 */
#include "engine/platform/RecordingPlatform.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/InputRecording.h"

namespace engine {

std::unique_ptr<RecordingPlatform> RecordingPlatform::Create(std::unique_ptr<Platform> inner,
                                                             const std::filesystem::path& file,
                                                             const nlohmann::json& options) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    Log::Error("recording: cannot write {}", file.string());
    return nullptr;
  }
  std::unique_ptr<RecordingPlatform> platform(
      new RecordingPlatform(std::move(inner), std::move(out)));
  platform->Write(InputRecording::HeaderLine(options));
  return platform;
}

RecordingPlatform::RecordingPlatform(std::unique_ptr<Platform> inner, std::ofstream file)
    : ForwardingPlatform(std::move(inner)), file_(std::move(file)) {}

RecordingPlatform::~RecordingPlatform() {
  Write(InputRecording::EndLine(frames_));
}

void RecordingPlatform::PollEvents(std::vector<InputEvent>& out) {
  // `out` may already hold the caller's events; only those from this index on belong to the frame.
  size_t first = out.size();
  inner().PollEvents(out);
  RecordedFrame frame{frames_++, inner().clock().unscaledDeltaTime(), {}};
  // The skipped frame has already been counted. Without input, times 0.016, 0.016 and 0.02 give
  // lines for frames 0 and 2.
  if (out.size() == first && frame.delta == last_delta_) return;
  frame.events.assign(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
  last_delta_ = frame.delta;
  Write(InputRecording::FrameLine(frame));
}

void RecordingPlatform::Write(const std::string& line) {
  // A failed stream stays failed, so the error is logged once.
  if (!file_) return;
  file_ << line;
  file_.flush();
  if (!file_) Log::Error("recording: cannot write the recording any more");
}

}  // namespace engine
