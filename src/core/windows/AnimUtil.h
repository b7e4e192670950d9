#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/controller/GameStatic.h"
#include "engine/anim/Tween.h"
#include "rewards/RewardType.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The standard popup animations (pop-in and pop-out of the content panel over a fading
// background). The window root needs at least three children: background, panel, input mask.
class AnimUtil {
 public:
  static void PlayWindowShow(engine::RectTransform& window, std::function<void()> cb);
  static void PlayWindowHide(engine::RectTransform& window, std::function<void()> cb);

  // Gold with thousands separators, cash and gift-card amounts as money, the rest as plain numbers.
  static std::string FormatRewardAmount(RewardType type, int amount);
  // Counts the text up (or down) from `startAmount` to the current balance of `type` in 0.3 s.
  static void AnimateBalanceText(engine::Text& text, RewardType type, int startAmount);
  // Counts the text from `start` to `end` in 0.3 s as the localised score text.
  static void AnimateScoreText(engine::Text& text, int start, int end);

 private:
  static void AnimateCounter(engine::Text& text, int start, int end,
                             std::function<std::string(int)> format);

  struct Counter {
    engine::Tween tween;
    int id = 0;
  };
  // The running counter of each text element.
  static inline GameStatic<std::map<const engine::Text*, Counter>> mAnim;
  static inline GameStatic<int> next_counter_id_{1};
};
