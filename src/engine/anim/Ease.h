#pragma once

#include <string_view>

namespace engine {

// Shapes of a tween's progress over time, named as game tools name them ("OutSine").
enum class Ease {
  kLinear,
  kInSine,
  kOutSine,
  kInOutSine,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInQuart,
  kOutQuart,
  kInOutQuart,
  kInExpo,
  kOutExpo,
  kInOutExpo,
  kInCirc,
  kOutCirc,
  kInOutCirc,
  kInBack,
  kOutBack,
  kInOutBack,
  kInElastic,
  kOutElastic,
  kInOutElastic,
  kInBounce,
  kOutBounce,
  kInOutBounce,
};

// Eased progress for `t` in [0, 1]. Every ease maps 0 to 0 and 1 to 1 exactly; Back and Elastic
// leave [0, 1] in between. `t` outside [0, 1] is clamped.
float EaseValue(Ease ease, float t);

// Reads a name without the "k" ("Linear", "OutSine"); false for an unknown name.
bool ParseEase(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

}  // namespace engine
