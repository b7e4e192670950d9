#pragma once

namespace engine {

// How a tween repeats: from the start again, back and forth, or on from where the last loop ended
// (a relative step per loop). Sequences treat kIncremental as kRestart.
enum class LoopType { kRestart, kYoyo, kIncremental };

}  // namespace engine
