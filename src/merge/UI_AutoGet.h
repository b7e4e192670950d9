#pragma once

#include <optional>

#include "core/windows/AutoGetArgs.h"
#include "core/windows/UIWindowBase.h"
#include "engine/anim/Sequence.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

// A prize paid without a choice: the popup fades in, bounces its panel, fades the amount in, waits
// a moment, fades out and pays the prize with the fly-icon animation; its close asks for the rate
// window. Opened with an AutoGetArgs; without one it shows and pays nothing.
class UI_AutoGet : public UIWindowBase {
 public:
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kBounceSeconds = 0.15f;
  static constexpr float kStartScale = 2.f;
  static constexpr float kShrinkScale = 0.9f;
  static constexpr float kGrowScale = 1.1f;
  static constexpr float kHoldSeconds = 0.5f;

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;
  void PlayShowAnim(std::function<void()> cb) override;
  void PlayHideAnim(std::function<void()> cb) override;

  std::optional<AutoGetArgs> mData;

 private:
  void ShowPrize(const AutoGetArgs& args);
  void PayAndClose();

  engine::CanvasGroup* mCG = nullptr;
  engine::GameObject* mMain = nullptr;
  engine::Image* mIcon = nullptr;
  engine::Text* mNumText = nullptr;
  engine::Sequence mSeq;
};
