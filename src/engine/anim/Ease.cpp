/*
 * Turns linear progress into eased progress and converts eases to and from their names. EaseValue
 * pins both ends and leaves what lies between to Evaluate, which picks one formula per ease.
 * Several Out curves are the In curve turned round, 1 - in(1 - t), and InOut joins two half-size
 * copies of an In curve. A new ease needs an enumerator, a case in Evaluate and a row in kNames,
 * which serves both name lookups.
 */
#include "engine/anim/Ease.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/base/Math.h"

namespace engine {

namespace {

// Sets how far Back swings out: InBack is lowest near t = 0.42, at about -0.1.
constexpr float kBackOvershoot = 1.70158f;
// InOutBack draws each half at half size; the larger factor brings its dip back to about -0.1.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Multiplies the phase inside the sine. With 10 * t as the phase, one full swing takes 3 / 10 =
// 0.3 of the tween; the InOut form below has 4.5 / 20 = 0.225.
constexpr float kElasticPeriod = 2.f * kPi / 3.f;
constexpr float kElasticInOutPeriod = 2.f * kPi / 4.5f;

// The size must match the rows: a larger one would leave rows with a blank name that read as
// kLinear.
constexpr std::array<std::pair<std::string_view, Ease>, 28> kNames{{
    {"Linear", Ease::kLinear},
    {"InSine", Ease::kInSine},
    {"OutSine", Ease::kOutSine},
    {"InOutSine", Ease::kInOutSine},
    {"InQuad", Ease::kInQuad},
    {"OutQuad", Ease::kOutQuad},
    {"InOutQuad", Ease::kInOutQuad},
    {"InCubic", Ease::kInCubic},
    {"OutCubic", Ease::kOutCubic},
    {"InOutCubic", Ease::kInOutCubic},
    {"InQuart", Ease::kInQuart},
    {"OutQuart", Ease::kOutQuart},
    {"InOutQuart", Ease::kInOutQuart},
    {"InExpo", Ease::kInExpo},
    {"OutExpo", Ease::kOutExpo},
    {"InOutExpo", Ease::kInOutExpo},
    {"InCirc", Ease::kInCirc},
    {"OutCirc", Ease::kOutCirc},
    {"InOutCirc", Ease::kInOutCirc},
    {"InBack", Ease::kInBack},
    {"OutBack", Ease::kOutBack},
    {"InOutBack", Ease::kInOutBack},
    {"InElastic", Ease::kInElastic},
    {"OutElastic", Ease::kOutElastic},
    {"InOutElastic", Ease::kInOutElastic},
    {"InBounce", Ease::kInBounce},
    {"OutBounce", Ease::kOutBounce},
    {"InOutBounce", Ease::kInOutBounce},
}};

// Four parabolas of equal steepness. The first reaches 1 at t = 1 / 2.75, about 0.36; the others
// have their low points at 0.75, 0.9375 and 0.984375, so each rebound is a quarter of the one
// before. Neighbouring arcs meet at 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The second half runs `in` backwards from the end. For InQuad at t = 0.75, in(0.5) is 0.25 and
// the result is 1 - 0.125 = 0.875.
float InOut(float t, float (*in)(float)) {
  return t < 0.5f ? in(2.f * t) * 0.5f : 1.f - in(2.f - 2.f * t) * 0.5f;
}

float InQuad(float t) {
  return t * t;
}
float InCubic(float t) {
  return t * t * t;
}
float InQuart(float t) {
  return t * t * t * t;
}
float InExpo(float t) {
  // Starts at 2^-10, about 0.001, not at 0; EaseValue hides this at the end point.
  return std::pow(2.f, 10.f * t - 10.f);
}
float InCirc(float t) {
  // Needs t within [-1, 1], or the root is of a negative number and gives NaN.
  return 1.f - std::sqrt(1.f - t * t);
}
float InBack(float t) {
  return (kBackOvershoot + 1.f) * t * t * t - kBackOvershoot * t * t;
}
float InBounce(float t) {
  return 1.f - OutBounce(1.f - t);
}

float InOutBack(float t) {
  constexpr float c = kBackInOutOvershoot;
  if (t < 0.5f) return (2.f * t) * (2.f * t) * ((c + 1.f) * 2.f * t - c) * 0.5f;
  // u runs from -1 to 0 over the second half; at t = 0.5 both branches give 0.5, so the curve has
  // no jump.
  float u = 2.f * t - 2.f;
  return (u * u * ((c + 1.f) * u + c) + 2.f) * 0.5f;
}

float InOutElastic(float t) {
  // At t = 0.5 the phase is -1.125 * 2 * pi / 4.5 = -pi / 2, so the wave is -1 and both branches
  // meet at 0.5.
  float wave = std::sin((20.f * t - 11.125f) * kElasticInOutPeriod);
  if (t < 0.5f) return -std::pow(2.f, 20.f * t - 10.f) * wave * 0.5f;
  return std::pow(2.f, -20.f * t + 10.f) * wave * 0.5f + 1.f;
}

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInSine:
      return 1.f - std::cos(t * kPi * 0.5f);
    case Ease::kOutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::kInOutSine:
      return (1.f - std::cos(kPi * t)) * 0.5f;
    case Ease::kInQuad:
      return InQuad(t);
    case Ease::kOutQuad:
      return 1.f - InQuad(1.f - t);
    case Ease::kInOutQuad:
      return InOut(t, InQuad);
    case Ease::kInCubic:
      return InCubic(t);
    case Ease::kOutCubic:
      return 1.f - InCubic(1.f - t);
    case Ease::kInOutCubic:
      return InOut(t, InCubic);
    case Ease::kInQuart:
      return InQuart(t);
    case Ease::kOutQuart:
      return 1.f - InQuart(1.f - t);
    case Ease::kInOutQuart:
      return InOut(t, InQuart);
    case Ease::kInExpo:
      return InExpo(t);
    case Ease::kOutExpo:
      return 1.f - InExpo(1.f - t);
    case Ease::kInOutExpo:
      return InOut(t, InExpo);
    case Ease::kInCirc:
      return InCirc(t);
    case Ease::kOutCirc:
      return 1.f - InCirc(1.f - t);
    case Ease::kInOutCirc:
      return InOut(t, InCirc);
    case Ease::kInBack:
      return InBack(t);
    case Ease::kOutBack:
      return 1.f - InBack(1.f - t);
    case Ease::kInOutBack:
      return InOutBack(t);
    case Ease::kInElastic:
      // The power is the growing size of the swing. The offset 10.75 puts the sine at -1 for t =
      // 1, which makes the result 1 there.
      return -std::pow(2.f, 10.f * t - 10.f) * std::sin((10.f * t - 10.75f) * kElasticPeriod);
    case Ease::kOutElastic:
      return std::pow(2.f, -10.f * t) * std::sin((10.f * t - 0.75f) * kElasticPeriod) + 1.f;
    case Ease::kInOutElastic:
      return InOutElastic(t);
    case Ease::kInBounce:
      return InBounce(t);
    case Ease::kOutBounce:
      return OutBounce(t);
    case Ease::kInOutBounce:
      return InOut(t, InBounce);
  }
  // Reached only by a value that is none of the enumerators, which then moves linearly.
  return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // The formulas only come close to the end points in floating point; pin them.
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  return Evaluate(ease, t);
}

// The match is exact, including case; `out` keeps its old value when the name is unknown.
bool ParseEase(std::string_view name, Ease& out) {
  for (const auto& [text, ease] : kNames)
    if (text == name) {
      out = ease;
      return true;
    }
  return false;
}

std::string_view EaseName(Ease ease) {
  for (const auto& [text, value] : kNames)
    if (value == ease) return text;
  return "Linear";
}

}  // namespace engine
