#pragma once

#include "core/windows/UIView.h"

// A standard popup: always on the popup layer, with the pop-in and pop-out animations. Its root has
// at least three children: 0 the dimmed background, 1 the content panel, 2 an input mask shown
// while an animation runs.
class UIWindowBase : public UIView {
 public:
  UILayer Layer() const override { return UILayer::PopupLayer; }
  void PlayShowAnim(std::function<void()> cb) override;
  void PlayHideAnim(std::function<void()> cb) override;
};
