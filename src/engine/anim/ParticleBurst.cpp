/*
 * Emits, moves and draws short-lived quads kept in one list, particles_. Play and the loop timer
 * in Update add to it through Emit, Spawn makes each particle's random draws at birth, and
 * Populate writes the living ones as quads. Gravity, drag, size and colour are read from settings_
 * as they are used, so SetSettings also changes particles in flight; their lifetime and spin stay
 * as drawn.
 */
#include "engine/anim/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

ParticleBurst::ParticleBurst() : ParticleBurst(Settings{}) {}

ParticleBurst::ParticleBurst(const Settings& settings) : settings_(settings) {
  SetRaycastTarget(false);
}

// Looked up on each call, so draws move to the engine's Random as soon as an engine is current.
Random& ParticleBurst::random() {
  return Engine::HasCurrent() ? Engine::Current().random() : local_random_;
}

void ParticleBurst::Play() {
  // The first burst comes at once and the next a full interval later. Playing again restarts that
  // wait and keeps the live particles.
  Emit(settings_.count);
  looping_ = settings_.loop_interval > 0.f;
  until_next_burst_ = settings_.loop_interval;
}

void ParticleBurst::Emit(int count) {
  for (int i = 0; i < count; ++i) particles_.push_back(Spawn());
}

ParticleBurst::Particle ParticleBurst::Spawn() {
  Particle p;
  if (settings_.shape == Shape::kCircle && settings_.radius > 0.f) {
    // The square root spreads points evenly over the disc instead of crowding the centre.
    float r = settings_.radius * std::sqrt(random().Value());
    float a = random().Range(0.f, 2.f * kPi);
    p.position = {r * std::cos(a), r * std::sin(a)};
  }
  // The order of these draws matters for a seeded Random: swapping them changes the burst it
  // produces.
  float direction = Draw(settings_.angle) * kDegToRad;
  float speed = Draw(settings_.speed);
  p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
  // The floor keeps AddQuad from dividing by a zero lifetime.
  p.lifetime = std::max(Draw(settings_.lifetime), 1e-3f);
  p.rotation = random().Range(0.f, 360.f);
  p.rotation_speed = Draw(settings_.rotation_speed);
  return p;
}

void ParticleBurst::OnEnable() {
  if (settings_.play_on_enable) Play();
}

void ParticleBurst::OnDisable() {
  looping_ = false;
  particles_.clear();
}

void ParticleBurst::Update(float dt) {
  // An exponential makes the loss independent of the frame rate: two steps of 0.1 s keep as much
  // as one of 0.2 s. A drag of 1 keeps about 37% after a second.
  float keep = std::exp(-settings_.drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + settings_.gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.rotation_speed * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!looping_) return;
  until_next_burst_ -= dt;
  // Catches up after a long frame: with 0.1 s left, an interval of 0.5 and a step of 1.2, three
  // bursts go out and 0.4 s remain. Adding the interval instead of resetting it keeps the rhythm.
  while (looping_ && until_next_burst_ <= 0.f) {
    Emit(settings_.count);
    until_next_burst_ += settings_.loop_interval;
  }
}

void ParticleBurst::Populate(DrawList& out, const DrawContext& ctx) {
  for (const Particle& p : particles_) AddQuad(out, ctx, p);
}

void ParticleBurst::AddQuad(DrawList& out, const DrawContext& ctx, const Particle& p) const {
  float life = Clamp01(p.age / p.lifetime);
  float size = Lerp(settings_.start_size, settings_.end_size, life);
  Color tint =
      Color::Multiply(Color::Lerp(settings_.start_color, settings_.end_color, life), color());
  tint.a *= ctx.alpha;

  const Sprite* sprite = settings_.sprite;
  const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
  Vec2 half{size * 0.5f, size * 0.5f};
  Vec2 uv_min{0.f, 0.f}, uv_max{1.f, 1.f};
  if (texture) {
    Vec2 native = sprite->size();
    float longest = std::max(native.x, native.y);
    // Scales the longer side to `size` and keeps the proportions: a 200 by 100 sprite at size 40
    // gets half extents of 20 and 10.
    if (longest > 0.f) half = native * (size * 0.5f / longest);
    const Rect& px = sprite->pixel_rect;
    uv_min = {px.x / texture->width(), px.y / texture->height()};
    uv_max = {px.xMax() / texture->width(), px.yMax() / texture->height()};
  }

  Affine2 to_screen = ctx.local_to_screen * Affine2::TRS(p.position, p.rotation, {1.f, 1.f});
  // Bottom-left, top-left, top-right, bottom-right; texture rows run top-down.
  const Vec2 corners[4] = {
      {-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
  const Vec2 uvs[4] = {
      {uv_min.x, uv_max.y}, {uv_min.x, uv_min.y}, {uv_max.x, uv_min.y}, {uv_max.x, uv_max.y}};
  // AddQuad receives only the first index, so the four vertices must be added in a row.
  uint32_t first = out.AddVertex(DrawList::MakeVertex(to_screen.Apply(corners[0]), tint, uvs[0]));
  for (int i = 1; i < 4; ++i)
    out.AddVertex(DrawList::MakeVertex(to_screen.Apply(corners[i]), tint, uvs[i]));
  out.AddQuad(texture, first);
}

}  // namespace engine
