#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"

namespace engine {

// A named animation an Animator plays: tracks of keys over `length` seconds, events that call a
// method by name at given times, and optionally the clip to go on with when it ends.
struct AnimationClip {
  struct Event {
    float time = 0.f;
    // Called on every component of the animator's object that exposes it (Component::ExposeMethod).
    std::string method;
  };

  std::string name;
  float length = 0.f;
  bool loop = false;
  // Played when a clip that does not loop reaches its end; empty: hold the last frame.
  std::string next;
  std::vector<AnimationTrack> tracks;
  std::vector<Event> events;
};

}  // namespace engine
