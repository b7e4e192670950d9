/*
 * Tests particle bursts by stepping a scene and looking at either the live count or the geometry
 * that a burst writes into a draw list. Each test fills in settings, adds the component and
 * usually calls Play before moving time on. Ranges with equal ends remove the randomness where an
 * exact path, size or colour is expected. The cases run from spawning and motion through drawing
 * to looping, enabling and seeding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/ParticleBurst.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class ParticleBurstTest : public ::testing::Test {
 protected:
  ParticleBurst* AddBurst(const ParticleBurst::Settings& settings) {
    return object->AddComponent<ParticleBurst>(settings);
  }
  // Centres of the drawn quads, with the identity as local-to-screen transform (so y is up).
  std::vector<Vec2> Centres(ParticleBurst& burst) {
    DrawList list;
    burst.Populate(list, DrawContext{});
    std::vector<Vec2> centres;
    const auto& v = list.vertices();
    // Each particle is four vertices in a row. The midpoint of opposite corners 0 and 2 is the
    // centre however the quad is turned.
    for (size_t i = 0; i + 3 < v.size(); i += 4)
      centres.push_back({(v[i].x + v[i + 2].x) * 0.5f, (v[i].y + v[i + 2].y) * 0.5f});
    return centres;
  }

  Scene scene;
  GameObject* object = scene.CreateObject("fx");
};

TEST_F(ParticleBurstTest, BurstSpawnsItsCountAndEveryParticleDiesAfterItsLifetime) {
  ParticleBurst::Settings s;
  s.count = 30;
  s.lifetime = {0.5f, 1.f};
  ParticleBurst* burst = AddBurst(s);
  EXPECT_EQ(burst->liveCount(), 0);
  burst->Play();
  EXPECT_EQ(burst->liveCount(), 30);
  burst->Emit(5);
  EXPECT_EQ(burst->liveCount(), 35);
  scene.Update(0.25f);
  scene.Update(0.24f);
  EXPECT_EQ(burst->liveCount(), 35) << "nobody is older than the shortest lifetime";
  // The age is now 0.75 s, the middle of the 0.5 to 1 s range, so some particles have died and
  // some have not. The last step brings it to 1 s, the longest lifetime.
  scene.Update(0.26f);
  EXPECT_GT(burst->liveCount(), 0);
  EXPECT_LT(burst->liveCount(), 35);
  scene.Update(0.25f);
  EXPECT_EQ(burst->liveCount(), 0);
}

TEST_F(ParticleBurstTest, EachLiveParticleDrawsOneQuad) {
  ParticleBurst::Settings s;
  s.count = 7;
  ParticleBurst* burst = AddBurst(s);
  burst->Play();
  DrawList list;
  burst->Populate(list, DrawContext{});
  // Seven quads take 7 x 4 = 28 vertices and 7 x 6 = 42 indices, and they share one draw command.
  EXPECT_EQ(list.vertices().size(), 28u);
  EXPECT_EQ(list.indices().size(), 42u);
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].texture, nullptr) << "no sprite: plain coloured squares";
}

TEST_F(ParticleBurstTest, ParticlesMoveAlongTheirAngleAndFall) {
  ParticleBurst::Settings s;
  s.count = 3;
  s.angle = {0.f, 0.f};
  s.speed = {100.f, 100.f};
  s.gravity = {0.f, -200.f};
  s.lifetime = {5.f, 5.f};
  ParticleBurst* burst = AddBurst(s);
  burst->Play();
  for (int i = 0; i < 100; ++i) scene.Update(0.01f);
  // One second: x = 100, y = -0.5 * 200 * 1^2 (up to the step's error).
  for (Vec2 c : Centres(*burst)) {
    EXPECT_NEAR(c.x, 100.f, 1e-2f);
    // The tolerance is wider for y because gravity is applied in steps: with 0.01 s steps the
    // drift can be about half of 200 x 0.01 x 1, or 1 unit.
    EXPECT_NEAR(c.y, -100.f, 1.5f);
  }
}

TEST_F(ParticleBurstTest, DragSlowsParticlesDown) {
  ParticleBurst::Settings s;
  s.count = 1;
  s.angle = {90.f, 90.f};
  s.speed = {100.f, 100.f};
  s.gravity = {};
  s.drag = 2.f;
  s.lifetime = {10.f, 10.f};
  ParticleBurst* burst = AddBurst(s);
  burst->Play();
  for (int i = 0; i < 300; ++i) scene.Update(0.01f);
  // Travel with exponential drag: v0 / k * (1 - e^(-k t)) = 50 * (1 - e^-6).
  ASSERT_EQ(Centres(*burst).size(), 1u);
  // After 3 s with a drag of 2 the exponent is -6, so the particle is near 49.9, just short of its
  // limit of 50.
  EXPECT_NEAR(Centres(*burst)[0].y, 50.f * (1.f - std::exp(-6.f)), 1.f);
}

TEST_F(ParticleBurstTest, SizeAndColourFollowTheLifetime) {
  ParticleBurst::Settings s;
  s.count = 1;
  s.speed = {0.f, 0.f};
  s.lifetime = {1.f, 1.f};
  s.start_size = 40.f;
  s.end_size = 0.f;
  s.start_color = {1.f, 0.f, 0.f, 1.f};
  s.end_color = {0.f, 0.f, 1.f, 0.f};
  ParticleBurst* burst = AddBurst(s);
  burst->SetColor({1.f, 1.f, 1.f, 0.5f});
  burst->Play();
  scene.Update(0.5f);
  DrawList list;
  burst->Populate(list, DrawContext{Affine2::Identity(), 0.5f});
  ASSERT_EQ(list.vertices().size(), 4u);
  const auto& v = list.vertices();
  // Halfway through life the size is 20, and the diagonal of a square that size is 20 x sqrt(2),
  // whatever its rotation.
  EXPECT_NEAR(std::hypot(v[2].x - v[0].x, v[2].y - v[0].y), 20.f * std::sqrt(2.f), 1e-3f);
  EXPECT_EQ(v[0].r, 128);
  EXPECT_EQ(v[0].b, 128);
  // The three halves multiply to 0.125, and 0.125 x 255 = 31.9 rounds to 32.
  EXPECT_EQ(v[0].a, 32) << "gradient 0.5 x tint 0.5 x canvas group 0.5";
}

TEST_F(ParticleBurstTest, SpritesDrawTheirTextureRegion) {
  Sprite sprite;
  sprite.texture = Texture::CreateBlank(64, 32);
  ASSERT_NE(sprite.texture, nullptr);
  sprite.pixel_rect = {16.f, 0.f, 32.f, 16.f};
  ParticleBurst::Settings s;
  s.count = 2;
  s.sprite = &sprite;
  ParticleBurst* burst = AddBurst(s);
  burst->Play();
  DrawList list;
  burst->Populate(list, DrawContext{});
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].texture, sprite.texture.get());
  for (const Vertex& v : list.vertices()) {
    // The region spans x 16 to 48 of 64 and y 0 to 16 of 32, which gives u from 0.25 to 0.75 and v
    // from 0 to 0.5.
    EXPECT_TRUE(v.u == 0.25f || v.u == 0.75f) << v.u;
    EXPECT_TRUE(v.v == 0.f || v.v == 0.5f) << v.v;
  }
  const auto& v = list.vertices();
  float diagonal = std::hypot(v[2].x - v[0].x, v[2].y - v[0].y);
  // The sprite is 32 by 16, so a particle of size 40 is drawn 40 wide and 20 high.
  EXPECT_NEAR(diagonal, std::hypot(40.f, 20.f), 1e-3f) << "the sprite's aspect is kept";
}

TEST_F(ParticleBurstTest, CircleShapeSpawnsWithinTheRadius) {
  ParticleBurst::Settings s;
  s.count = 200;
  s.speed = {0.f, 0.f};
  s.shape = ParticleBurst::Shape::kCircle;
  s.radius = 50.f;
  ParticleBurst* burst = AddBurst(s);
  burst->Play();
  float farthest = 0.f;
  for (Vec2 c : Centres(*burst)) farthest = std::max(farthest, c.Length());
  EXPECT_LE(farthest, 50.f + 1e-3f);
  // No update has run, so these are the spawn points. Reaching past 40 shows that they spread out
  // towards the rim.
  EXPECT_GT(farthest, 40.f);
}

TEST_F(ParticleBurstTest, LoopIntervalKeepsBurstingUntilStopped) {
  ParticleBurst::Settings s;
  s.count = 4;
  s.lifetime = {10.f, 10.f};
  s.loop_interval = 0.5f;
  ParticleBurst* burst = AddBurst(s);
  burst->Play();
  scene.Update(0.25f);
  EXPECT_EQ(burst->liveCount(), 4);
  scene.Update(0.25f);
  EXPECT_EQ(burst->liveCount(), 8);
  // A single 1 s update covers two intervals and must fire both bursts: 8 + 2 x 4 = 16. The 10 s
  // lifetime keeps the earlier particles in the count.
  scene.Update(1.f);
  EXPECT_EQ(burst->liveCount(), 16);
  // Stopping ends the repeats but leaves the live particles alone.
  burst->Stop();
  scene.Update(1.f);
  EXPECT_EQ(burst->liveCount(), 16);
}

TEST_F(ParticleBurstTest, PlayOnEnableAndDisableClears) {
  ParticleBurst::Settings s;
  s.count = 6;
  s.play_on_enable = true;
  // Switched off before the component is added, so the burst has to wait for the object to be
  // enabled.
  object->SetActive(false);
  ParticleBurst* burst = AddBurst(s);
  EXPECT_EQ(burst->liveCount(), 0);
  object->SetActive(true);
  EXPECT_EQ(burst->liveCount(), 6);
  object->SetActive(false);
  EXPECT_EQ(burst->liveCount(), 0);
}

TEST_F(ParticleBurstTest, SameSeedSameBurst) {
  ParticleBurst::Settings s;
  s.count = 5;
  ParticleBurst* first = AddBurst(s);
  // The second burst sits on another object with the same settings, so equal positions depend on
  // both drawing the same random sequence.
  ParticleBurst* second = scene.CreateObject("other")->AddComponent<ParticleBurst>(s);
  first->Play();
  second->Play();
  scene.Update(0.1f);
  EXPECT_EQ(Centres(*first), Centres(*second))
      << "without an engine each burst has a seeded source";
  // A burst must not take pointer hits, even at its own origin with particles alive.
  EXPECT_FALSE(first->IsRaycastHit({0.f, 0.f}));
}

}  // namespace
}  // namespace engine
