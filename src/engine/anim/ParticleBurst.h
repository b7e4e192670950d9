#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

// Particles on the UI canvas, for fireworks and coin showers: bursts of quads thrown from the
// object's pivot (or a circle around it) that fall, slow down, turn, shrink and fade over their
// lifetime. Particles live in the object's local space, in canvas units. Random draws come from
// the engine's Random (a local seeded one without an engine).
class ParticleBurst : public Graphic {
 public:
  struct Range {
    float min = 0.f;
    float max = 0.f;
  };
  enum class Shape { kPoint, kCircle };

  struct Settings {
    // Drawn for each particle; nullptr draws coloured squares.
    const Sprite* sprite = nullptr;
    // Particles per burst.
    int count = 20;
    Range lifetime{0.8f, 1.2f};
    // Canvas units per second.
    Range speed{300.f, 600.f};
    // Direction of the throw in degrees, counter-clockwise from the right (90 is up).
    Range angle{0.f, 360.f};
    // Canvas units per second squared.
    Vec2 gravity{0.f, -1200.f};
    // Fraction of the speed lost per second (exponential).
    float drag = 0.f;
    // Size in canvas units of the larger side of the quad, at birth and at death.
    float start_size = 40.f;
    float end_size = 40.f;
    Color start_color = Color::White();
    Color end_color{1.f, 1.f, 1.f, 0.f};
    // Degrees per second.
    Range rotation_speed{0.f, 0.f};
    Shape shape = Shape::kPoint;
    float radius = 0.f;
    bool play_on_enable = false;
    // Seconds between bursts while playing; 0 bursts once per Play.
    float loop_interval = 0.f;
  };

  ParticleBurst();
  explicit ParticleBurst(const Settings& settings);

  const Settings& settings() const { return settings_; }
  void SetSettings(const Settings& settings) { settings_ = settings; }

  // A burst of `settings().count` particles; with a loop interval, more follow until Stop.
  void Play();
  void Stop() { looping_ = false; }
  void Emit(int count);
  void Clear() { particles_.clear(); }
  int liveCount() const { return static_cast<int>(particles_.size()); }

  void Populate(DrawList& out, const DrawContext& ctx) override;
  // Particles never take pointer input.
  bool IsRaycastHit(Vec2 /*local_point*/) const override { return false; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.f;
    float lifetime = 1.f;
    float rotation = 0.f;
    float rotation_speed = 0.f;
  };

  Random& random();
  float Draw(Range range) { return random().Range(range.min, range.max); }
  Particle Spawn();
  void AddQuad(DrawList& out, const DrawContext& ctx, const Particle& p) const;

  Settings settings_;
  std::vector<Particle> particles_;
  bool looping_ = false;
  float until_next_burst_ = 0.f;
  Random local_random_;
};

}  // namespace engine
