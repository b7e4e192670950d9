#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/InputEvent.h"

namespace engine {

// A frame of a recording that had input or a frame time unlike the frame before. The frames
// between two of them had no input and the earlier one's frame time.
struct RecordedFrame {
  int64_t frame = 0;
  float delta = 0.f;
  std::vector<InputEvent> events;
};

// A recorded session as JSON lines: a header naming the format and version with the options the
// program was started with (opaque to the engine), one line per RecordedFrame, and an end line
// with the number of frames that ran. A file without its end line is truncated.
class InputRecording {
 public:
  static constexpr int kVersion = 1;
  static constexpr const char* kFormat = "chipmerge-recording";
  // Longer frames than this are not frames of a running program.
  static constexpr float kMaxDelta = 3600.f;

  // Nothing when the text is not a whole recording, with `error` naming the line and the fault.
  static std::optional<InputRecording> Parse(std::string_view text, std::string& error);
  static std::optional<InputRecording> Read(const std::filesystem::path& file, std::string& error);

  static std::string HeaderLine(const nlohmann::json& options);
  static std::string FrameLine(const RecordedFrame& frame);
  static std::string EndLine(int64_t frame_count);

  const nlohmann::json& options() const { return options_; }
  const std::vector<RecordedFrame>& frames() const { return frames_; }
  int64_t frameCount() const { return frame_count_; }

 private:
  bool ReadHeader(const nlohmann::json& line, std::string& error);
  bool ReadBodyLine(const nlohmann::json& line, std::string& error);
  bool ReadFrame(const nlohmann::json& line, std::string& error);

  nlohmann::json options_;
  std::vector<RecordedFrame> frames_;
  int64_t frame_count_ = -1;  // until the end line
};

}  // namespace engine
