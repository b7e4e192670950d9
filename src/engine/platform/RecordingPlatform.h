#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/ForwardingPlatform.h"

namespace engine {

// Any platform, with every frame's time and input written to a recording file as the frame loop
// polls them (so window input, injected input and tests are all covered). Each line is flushed:
// a recording of a session that crashed ends in a readable line. The end line is written when the
// platform goes, after the last frame.
class RecordingPlatform final : public ForwardingPlatform {
 public:
  // Nothing when the file cannot be written (logged).
  static std::unique_ptr<RecordingPlatform> Create(std::unique_ptr<Platform> inner,
                                                   const std::filesystem::path& file,
                                                   const nlohmann::json& options);
  ~RecordingPlatform() override;

  void PollEvents(std::vector<InputEvent>& out) override;

  int64_t framesRecorded() const { return frames_; }

 private:
  RecordingPlatform(std::unique_ptr<Platform> inner, std::ofstream file);
  void Write(const std::string& line);

  std::ofstream file_;
  int64_t frames_ = 0;
  float last_delta_ = -1.f;  // no frame yet
};

}  // namespace engine
