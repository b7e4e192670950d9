#pragma once

#include <functional>

namespace engine {
class RectTransform;
}

// The standard popup animations (pop-in and pop-out of the content panel over a fading
// background). The window root needs at least three children: background, panel, input mask.
class AnimUtil {
 public:
  static void PlayWindowShow(engine::RectTransform& window, std::function<void()> cb);
  static void PlayWindowHide(engine::RectTransform& window, std::function<void()> cb);
};
