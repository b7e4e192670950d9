#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/Tween.h"

namespace engine {
class RectTransform;
}

// The wheel's spin, played by trigger. The spinner (the parent of the wheel's base) speeds up
// through its first turns; at full speed `changeBase` turns the base to the result, and the
// spinner takes the same angle back, so the picture does not jump; then the spinner slows down
// and comes to rest a whole number of turns from where it started, which leaves the base's angle
// under the pointer, and `atRest` runs. The two triggers differ only in the number of turns and
// their time, so two spins in a row do not look alike.
class WheelSpin {
 public:
  static constexpr std::string_view kRotate1 = "Rotate1";
  static constexpr std::string_view kRotate2 = "Rotate2";

  struct Profile {
    float speedUpTurns;
    float speedUpSeconds;
    float slowDownTurns;
    float slowDownSeconds;
  };
  // An ease-in speed-up ends at twice its mean speed and an ease-out slow-down starts at three
  // times its mean speed; these turns and times make the two meet.
  static constexpr Profile kRotate1Profile{1.25f, 0.9f, 2.75f, 3.0f};
  static constexpr Profile kRotate2Profile{1.5f, 1.0f, 3.f, 3.0f};

  WheelSpin() = default;
  WheelSpin(engine::RectTransform& spinner, engine::RectTransform& base,
            std::function<void()> changeBase, std::function<void()> atRest);

  // Starts the spin of that trigger from the spinner's rest; false for an unknown trigger.
  bool SetTrigger(std::string_view trigger);
  void Stop();
  bool IsSpinning() const { return mSpeedUp.IsActive() || mSlowDown.IsActive(); }
  const std::string& lastTrigger() const { return mLastTrigger; }
  // Seconds from the trigger to the rest.
  static float Length(std::string_view trigger);

 private:
  void TurnBaseAtFullSpeed(const Profile& profile);

  engine::RectTransform* mSpinner = nullptr;
  engine::RectTransform* mBase = nullptr;
  std::function<void()> mChangeBase;
  std::function<void()> mAtRest;
  engine::Tween mSpeedUp;
  engine::Tween mSlowDown;
  std::string mLastTrigger;
};
