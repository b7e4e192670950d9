#pragma once

#include "core/windows/UIView.h"
#include "engine/async/Task.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The first window: a progress bar that fills in 15 seconds while the pack-B decision is pending,
// fifteen times faster once it is known, then hands over to the chip game window.
class UI_Loading : public UIView {
 public:
  static constexpr float loadingMaxTime = 15.f;
  static constexpr float loadingMinTime = 1.f;
  static constexpr int kDebugTapsToOpenTestPanel = 10;

  std::string PackBTips() const { return ""; }
  void OnInit() override;
  void OnShow(const std::any& msg) override;

  float progress() const;

 private:
  engine::Task LoadingRun();
  void ShowProgress(float timer);
  void OnDebugTap();

  engine::Image* mProgressImage = nullptr;
  engine::Text* mProgressText = nullptr;
  engine::Text* mTipsText = nullptr;
  engine::Button* mContactUsButton = nullptr;
  int mNumInt = 0;
};
