/*
 * Provides a base for wrappers around a platform. Each call goes straight to the owned inner
 * platform, so a subclass changes one behaviour by overriding one method and reaches the original
 * through inner(). The inner platform is not told of its wrapper, so its own internal calls do not
 * pass through the overrides.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

// A platform that hands every call to the platform it wraps; the recording and replaying
// wrappers override only what they change.
class ForwardingPlatform : public Platform {
 public:
  // Takes ownership; `inner` must not be null, since the methods use it unchecked.
  explicit ForwardingPlatform(std::unique_ptr<Platform> inner) : inner_(std::move(inner)) {}

  bool isHeadless() const override { return inner_->isHeadless(); }
  // References returned here and by graphics() and audio() belong to the inner platform and must
  // not outlive this wrapper.
  Clock& clock() override { return inner_->clock(); }
  void PollEvents(std::vector<InputEvent>& out) override { inner_->PollEvents(out); }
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

 protected:
  Platform& inner() { return *inner_; }

 private:
  std::unique_ptr<Platform> inner_;
};

}  // namespace engine
