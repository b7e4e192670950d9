/*
 * Evaluates one animated property over time and writes the result to an object. Apply samples the
 * keys at the given time, then uses the property to decide which part of the object receives the
 * numbers or the sprite. The keys are sorted once at construction, and Sample's binary search
 * depends on that order. ParseProperty, ValueCount and Steps describe the properties themselves
 * and need no track.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>
#include <utility>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// Names are matched exactly, including case. "scale" and "rotation" are second spellings of the
// localScale and localRotation entries. A property missing from this table cannot be named in
// data.
constexpr std::pair<std::string_view, AnimatedProperty> kPropertyNames[] = {
    {"anchoredPosition.x", AnimatedProperty::kAnchoredPositionX},
    {"anchoredPosition.y", AnimatedProperty::kAnchoredPositionY},
    {"anchoredPosition", AnimatedProperty::kAnchoredPosition},
    {"localScale.x", AnimatedProperty::kScaleX},
    {"localScale.y", AnimatedProperty::kScaleY},
    {"localScale", AnimatedProperty::kScale},
    {"scale", AnimatedProperty::kScale},
    {"localRotation", AnimatedProperty::kRotation},
    {"rotation", AnimatedProperty::kRotation},
    {"alpha", AnimatedProperty::kAlpha},
    {"color", AnimatedProperty::kColor},
    {"canvasGroup.alpha", AnimatedProperty::kCanvasGroupAlpha},
    {"active", AnimatedProperty::kActive},
    {"fillAmount", AnimatedProperty::kFillAmount},
    {"sprite", AnimatedProperty::kSprite},
};

}  // namespace

AnimationTrack::AnimationTrack(std::string path, AnimatedProperty property,
                               std::vector<AnimationKey> keys)
    : path_(std::move(path)), property_(property), keys_(std::move(keys)) {
  // The stable sort keeps keys of equal time in their given order, so the last of them governs
  // what follows a jump.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
}

AnimationKey AnimationTrack::Sample(float time) const {
  // A track without keys yields a default key: zeros and no sprite.
  if (keys_.empty()) return {};
  if (time <= keys_.front().time) return keys_.front();
  if (time >= keys_.back().time) return keys_.back();
  // Finds the first key strictly after `time`. The two returns above guarantee that it exists and
  // has a key before it, and the divisor below is above zero. With linear keys at 0, 1 and 3, time
  // 2 lies between the last two at fraction 0.5, so values 10 and 20 give 15.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const AnimationKey& k) { return t < k.time; });
  const AnimationKey& from = *(next - 1);
  // Flags and sprites cannot be blended, so the earlier key holds until the next one is reached.
  if (Steps(property_)) return from;
  float eased = EaseValue(from.ease, (time - from.time) / (next->time - from.time));
  AnimationKey out = from;
  for (size_t i = 0; i < out.value.size(); ++i)
    out.value[i] = Lerp(from.value[i], next->value[i], eased);
  return out;
}

// Transform properties and the active flag need no extra component, so they apply to any object.
bool AnimationTrack::CanApplyTo(const GameObject& target) const {
  switch (property_) {
    case AnimatedProperty::kAlpha:
    case AnimatedProperty::kColor:
      return target.GetComponent<Graphic>() != nullptr;
    case AnimatedProperty::kCanvasGroupAlpha:
      return target.GetComponent<CanvasGroup>() != nullptr;
    case AnimatedProperty::kFillAmount:
    case AnimatedProperty::kSprite:
      return target.GetComponent<Image>() != nullptr;
    default:
      return true;
  }
}

void AnimationTrack::Apply(GameObject& target, float time) const {
  const AnimationKey key = Sample(time);
  const auto& v = key.value;
  RectTransform& rect = target.transform();
  switch (property_) {
    case AnimatedProperty::kAnchoredPositionX:
      // Single-axis properties write back the other axis as it stands, so separate x and y tracks
      // can drive one object together.
      rect.SetAnchoredPosition({v[0], rect.anchoredPosition().y});
      break;
    case AnimatedProperty::kAnchoredPositionY:
      rect.SetAnchoredPosition({rect.anchoredPosition().x, v[0]});
      break;
    case AnimatedProperty::kAnchoredPosition:
      rect.SetAnchoredPosition({v[0], v[1]});
      break;
    case AnimatedProperty::kScaleX:
      rect.SetLocalScale({v[0], rect.localScale().y});
      break;
    case AnimatedProperty::kScaleY:
      rect.SetLocalScale({rect.localScale().x, v[0]});
      break;
    case AnimatedProperty::kScale:
      rect.SetLocalScale({v[0], v[0]});
      break;
    case AnimatedProperty::kRotation:
      rect.SetLocalRotation(v[0]);
      break;
    case AnimatedProperty::kAlpha:
      // A target lacking the needed component is skipped silently, here and in the component cases
      // below.
      if (auto* graphic = target.GetComponent<Graphic>()) graphic->SetAlpha(v[0]);
      break;
    case AnimatedProperty::kColor:
      if (auto* graphic = target.GetComponent<Graphic>())
        graphic->SetColor({v[0], v[1], v[2], v[3]});
      break;
    case AnimatedProperty::kCanvasGroupAlpha:
      if (auto* group = target.GetComponent<CanvasGroup>()) group->SetAlpha(v[0]);
      break;
    case AnimatedProperty::kActive:
      target.SetActive(v[0] >= 0.5f);
      break;
    case AnimatedProperty::kFillAmount:
      if (auto* image = target.GetComponent<Image>()) image->SetFillAmount(v[0]);
      break;
    case AnimatedProperty::kSprite:
      // A key without a sprite passes null on to the image.
      if (auto* image = target.GetComponent<Image>()) image->SetSprite(key.sprite);
      break;
  }
}

// `out` is written only on a match, so a caller must check the result before using it.
bool AnimationTrack::ParseProperty(std::string_view name, AnimatedProperty& out) {
  for (const auto& [text, property] : kPropertyNames)
    if (text == name) {
      out = property;
      return true;
    }
  return false;
}

// The active flag counts as one number, since it is stored as 0 or 1.
int AnimationTrack::ValueCount(AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::kAnchoredPosition:
      return 2;
    case AnimatedProperty::kColor:
      return 4;
    case AnimatedProperty::kSprite:
      return 0;
    default:
      return 1;
  }
}

bool AnimationTrack::Steps(AnimatedProperty property) {
  return property == AnimatedProperty::kActive || property == AnimatedProperty::kSprite;
}

}  // namespace engine
