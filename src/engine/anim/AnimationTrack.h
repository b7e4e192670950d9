#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.h"

namespace engine {

class GameObject;
struct Sprite;

// What an animation track drives on its object.
enum class AnimatedProperty {
  kAnchoredPositionX,
  kAnchoredPositionY,
  kAnchoredPosition,  // two values
  kScaleX,
  kScaleY,
  kScale,  // uniform
  kRotation,
  kAlpha,  // of the object's Graphic
  kColor,  // of the object's Graphic; four values
  kCanvasGroupAlpha,
  kActive,      // steps: on at values >= 0.5
  kFillAmount,  // of the object's Image
  kSprite,      // of the object's Image; steps
};

// One key of a track: its time, its value (as many numbers as the property takes) or sprite, and
// the ease of the stretch that starts at it.
struct AnimationKey {
  float time = 0.f;
  std::array<float, 4> value{};
  const Sprite* sprite = nullptr;
  Ease ease = Ease::kLinear;
};

// The keys of one property on one object of an animated tree, found by `path` from the
// animator's object ("" is that object itself).
class AnimationTrack {
 public:
  // Keys are put in time order.
  AnimationTrack(std::string path, AnimatedProperty property, std::vector<AnimationKey> keys);

  const std::string& path() const { return path_; }
  AnimatedProperty property() const { return property_; }
  const std::vector<AnimationKey>& keys() const { return keys_; }

  // The key values at `time`: eased between the keys around it (the active flag and sprites step
  // from key to key), held at the first and last key outside them.
  AnimationKey Sample(float time) const;
  // Whether `target` has the component the property needs.
  bool CanApplyTo(const GameObject& target) const;
  void Apply(GameObject& target, float time) const;

  // Reads "anchoredPosition.x", "localScale", "localRotation", "alpha", "color", ...
  static bool ParseProperty(std::string_view name, AnimatedProperty& out);
  // How many numbers a key of the property holds (0 for sprites).
  static int ValueCount(AnimatedProperty property);
  static bool Steps(AnimatedProperty property);

 private:
  std::string path_;
  AnimatedProperty property_;
  std::vector<AnimationKey> keys_;
};

}  // namespace engine
