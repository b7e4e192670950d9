#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {

// Plays authored clips on an object and its children. Triggers name the clip they start; a
// trigger or Play switches at once, from the clip's first frame. A clip that does not loop holds
// its last frame at the end, or goes on with its `next` clip (the rest of that frame's time
// included). The default clip plays when the animator is first enabled with nothing playing.
//
// Events run at the frame whose step passes their time, in time order, by calling the named
// method on the components of the animator's object (a warning is logged when none has it). An
// event may trigger another clip; the events of the old clip after it are then skipped.
class Animator : public Component {
 public:
  // Replaces a clip with the same name. Events are put in time order.
  void AddClip(AnimationClip clip);
  const AnimationClip* FindClip(std::string_view name) const;
  void SetDefaultClip(std::string name) { default_clip_ = std::move(name); }
  const std::string& defaultClip() const { return default_clip_; }
  void MapTrigger(std::string trigger, std::string clip);

  // Plays the clip mapped to `trigger`; false (with a warning) when there is none.
  bool SetTrigger(std::string_view trigger);
  // Plays `clip` from `time` seconds; false (with a warning) for an unknown clip.
  bool Play(std::string_view clip, float time = 0.f);
  // Stops at the current frame.
  void Stop() { playing_ = false; }

  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view clip) const;
  // The clip playing or last played; empty before any.
  std::string_view currentClip() const;
  // Seconds into the current clip (within the loop for a looping clip).
  float currentTime() const { return time_; }
  float speed() const { return speed_; }
  // Playback rate; negative values are taken as 0.
  void SetSpeed(float speed) { speed_ = speed < 0.f ? 0.f : speed; }

 protected:
  void OnEnable() override { PlayDefaultIfIdle(); }
  void Start() override { PlayDefaultIfIdle(); }
  void Update(float dt) override { Advance(dt * speed_); }

 private:
  struct Binding {
    const AnimationTrack* track;
    Weak<GameObject> target;
  };

  void PlayDefaultIfIdle();
  void Advance(float dt);
  void AdvanceLooping(float time, uint64_t epoch);
  void Bind();
  void ApplyPose();
  // Runs the events in (from, to]; false when one of them switched clips or destroyed us.
  bool FireEvents(float from, float to, uint64_t epoch);
  void InvokeEvent(const std::string& method);

  std::map<std::string, AnimationClip, std::less<>> clips_;
  std::map<std::string, std::string, std::less<>> triggers_;
  std::string default_clip_;
  const AnimationClip* current_ = nullptr;
  std::vector<Binding> bindings_;
  float time_ = 0.f;
  // Events at or before this time have run in the current pass of the clip.
  float events_until_ = 0.f;
  float speed_ = 1.f;
  bool playing_ = false;
  uint64_t epoch_ = 0;
};

}  // namespace engine
