#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

// Any platform, with every frame's time and input written to a recording file as the frame loop
// polls them (so window input, injected input and tests are all covered). Each line is flushed:
// a recording of a session that crashed ends in a readable line. The end line is written when the
// platform goes, after the last frame.
class RecordingPlatform final : public Platform {
 public:
  // Nothing when the file cannot be written (logged).
  static std::unique_ptr<RecordingPlatform> Create(std::unique_ptr<Platform> inner,
                                                   const std::filesystem::path& file,
                                                   const nlohmann::json& options);
  ~RecordingPlatform() override;

  bool isHeadless() const override { return inner_->isHeadless(); }
  Clock& clock() override { return inner_->clock(); }
  void PollEvents(std::vector<InputEvent>& out) override;
  GraphicsDevice& graphics() override { return inner_->graphics(); }
  AudioDevice& audio() override { return inner_->audio(); }
  int screenWidth() const override { return inner_->screenWidth(); }
  int screenHeight() const override { return inner_->screenHeight(); }
  SafeArea safeArea() const override { return inner_->safeArea(); }

  void SetTextInputActive(bool active) override { inner_->SetTextInputActive(active); }
  bool hasHaptics() const override { return inner_->hasHaptics(); }
  void Vibrate(int milliseconds, float strength) override {
    inner_->Vibrate(milliseconds, strength);
  }

  std::string systemLanguage() const override { return inner_->systemLanguage(); }
  std::string systemRegion() const override { return inner_->systemRegion(); }
  bool OpenUrl(const std::string& url) override { return inner_->OpenUrl(url); }

  void RequestQuit() override { inner_->RequestQuit(); }
  bool quitRequested() const override { return inner_->quitRequested(); }

  int64_t framesRecorded() const { return frames_; }

 private:
  RecordingPlatform(std::unique_ptr<Platform> inner, std::ofstream file);
  void Write(const std::string& line);

  std::unique_ptr<Platform> inner_;
  std::ofstream file_;
  int64_t frames_ = 0;
  float last_delta_ = -1.f;  // no frame yet
};

}  // namespace engine
