#pragma once

#include <string>

#include "core/windows/UIView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The wait for a rewarded video, on the loading layer: a spinner of fifteen frames turning every
// 0.04 s and the loading text gaining a dot each second; it closes itself after three seconds.
class UI_ADMask : public UIView {
 public:
  static constexpr const char* kAtlas = "AdMask";
  static constexpr const char* kFramePrefix = "loading_icon";
  static constexpr int kFrameCount = 15;
  static constexpr float kFrameSeconds = 0.04f;
  static constexpr int kDotCount = 3;

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;
  void OnLanguageChange() override;

  int frame() const { return mFrame; }

 private:
  void ShowFrame(int frame);
  void OnSecond();
  void RefreshText();

  engine::Image* mImage = nullptr;
  engine::Text* mText = nullptr;
  int mFrame = 1;
  int mSeconds = 0;
  std::string mDots;
};
