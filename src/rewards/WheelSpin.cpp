/*
 * Plays a spin as two chained rotation tweens on the spinner. SetTrigger starts the speed-up,
 * whose completion runs TurnBaseAtFullSpeed; that turns the base under the moving wheel and starts
 * the slow-down, whose completion reports the rest. The tween callbacks capture this object, so it
 * has to stay where it is while they run.
 */
#include "rewards/WheelSpin.h"

#include <cmath>
#include <utility>

#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace {

constexpr float kWheelTurnDegrees = 360.f;

const WheelSpin::Profile* WheelSpinProfileOf(std::string_view trigger) {
  if (trigger == WheelSpin::kRotate1) return &WheelSpin::kRotate1Profile;
  if (trigger == WheelSpin::kRotate2) return &WheelSpin::kRotate2Profile;
  return nullptr;
}

}  // namespace

WheelSpin::WheelSpin(engine::RectTransform& spinner, engine::RectTransform& base,
                     std::function<void()> changeBase, std::function<void()> atRest)
    : mSpinner(&spinner),
      mBase(&base),
      mChangeBase(std::move(changeBase)),
      mAtRest(std::move(atRest)) {}

bool WheelSpin::SetTrigger(std::string_view trigger) {
  const Profile* profile = WheelSpinProfileOf(trigger);
  // Checked before Stop, so an unknown trigger leaves a running spin alone.
  if (!profile || !mSpinner) return false;
  Stop();
  mLastTrigger = std::string(trigger);
  // The spinner rests a whole number of turns from zero; counting from zero keeps the angles small.
  mSpinner->SetLocalRotation(0.f);
  // The callback may keep the profile pointer because it refers to a static constant.
  mSpeedUp = engine::Tweens()
                 .Rotate(*mSpinner, -profile->speedUpTurns * kWheelTurnDegrees,
                         profile->speedUpSeconds, engine::RotateMode::kBeyond360)
                 .SetEase(engine::Ease::kInQuad)
                 .OnComplete([this, profile] { TurnBaseAtFullSpeed(*profile); });
  return true;
}

void WheelSpin::TurnBaseAtFullSpeed(const Profile& profile) {
  const float before = mBase->localRotation();
  if (mChangeBase) mChangeBase();
  const float turned = mBase->localRotation() - before;
  const float at = mSpinner->localRotation() - turned;
  mSpinner->SetLocalRotation(at);
  // Rounding makes the rest a whole turn whatever angle the base took. With Rotate1 at -450 and a
  // base turned by 90, `at` is -540, 1.5 + 2.75 = 4.25 rounds to 4, and the spinner stops at
  // -1440.
  const float restTurns = std::round(-at / kWheelTurnDegrees + profile.slowDownTurns);
  mSlowDown = engine::Tweens()
                  .Rotate(*mSpinner, -restTurns * kWheelTurnDegrees, profile.slowDownSeconds,
                          engine::RotateMode::kBeyond360)
                  .SetEase(engine::Ease::kOutCubic)
                  .OnComplete([this] {
                    if (mAtRest) mAtRest();
                  });
}

void WheelSpin::Stop() {
  mSpeedUp.Kill();
  mSlowDown.Kill();
}

float WheelSpin::Length(std::string_view trigger) {
  const Profile* profile = WheelSpinProfileOf(trigger);
  return profile ? profile->speedUpSeconds + profile->slowDownSeconds : 0.f;
}
