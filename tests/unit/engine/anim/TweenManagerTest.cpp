/*
 * Checks the tweens a TweenManager makes for transforms, images, canvas groups and free values,
 * and how they end when they are killed by target or lose their target. TweenManagerTest steps its
 * own manager by hand against two objects, so one can be killed or destroyed while the other goes
 * on. The EngineTweensTest cases build a whole Engine instead and reach its manager through
 * Tweens(); there the ticks supply the time, and the engine's seed decides how a shake moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/base/Clock.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

class TweenManagerTest : public ::testing::Test {
 protected:
  // Scaled and unscaled time advance together here; the engine test further down is the one that
  // separates them.
  void Step(float dt, int times = 1) {
    for (int i = 0; i < times; ++i) tweens.Update(dt, dt);
  }
  // Destroy alone leaves the object to the next flush, so flushing at once makes sure the very
  // next Step meets a dead target.
  void DestroyNow(GameObject* object) {
    GameObject::Destroy(object);
    scene.FlushDestroyed();
  }

  // Comes first because a and b are created from it, and because members are destroyed in reverse
  // order, which ends the tweens before their targets.
  Scene scene;
  GameObject* a = scene.CreateObject("a");
  GameObject* b = scene.CreateObject("b");
  TweenManager tweens;
};

TEST_F(TweenManagerTest, TransformTweensReachTheirValues) {
  GameObject* child = a->CreateChild("child");
  // Offsetting the parent and scaling it by 2 makes the child's world, local and anchored
  // coordinates differ, so a tween that wrote to the wrong space would miss its value.
  a->transform().SetAnchoredPosition({50.f, 0.f});
  a->transform().SetLocalScale({2.f, 2.f});
  RectTransform& rect = child->transform();

  tweens.Move(rect, {3.f, 4.f}, 0.5f);
  Step(0.5f);
  EXPECT_NEAR(rect.position().x, 3.f, 1e-4f);
  EXPECT_NEAR(rect.position().y, 4.f, 1e-4f);

  tweens.MoveLocal(rect, {10.f, 20.f}, 0.5f);
  Step(0.5f);
  EXPECT_NEAR(rect.localPosition().x, 10.f, 1e-4f);
  EXPECT_NEAR(rect.localPosition().y, 20.f, 1e-4f);

  rect.SetAnchoredPosition({1.f, 2.f});
  tweens.MoveAnchoredY(rect, 8.f, 0.5f);
  tweens.Scale(rect, {1.5f, 0.5f}, 0.5f);
  Step(0.5f);
  EXPECT_EQ(rect.anchoredPosition(), (Vec2{1.f, 8.f})) << "one axis only";
  EXPECT_EQ(rect.localScale(), (Vec2{1.5f, 0.5f}));

  // Two moves in different spaces can share the transform because each drives one axis. The parent
  // is not rotated, so the world x depends on the local x alone and the local y move does not
  // disturb it.
  tweens.MoveX(rect, -2.f, 0.5f);
  tweens.MoveLocalY(rect, 30.f, 0.5f);
  Step(0.5f);
  EXPECT_NEAR(rect.position().x, -2.f, 1e-4f);
  EXPECT_NEAR(rect.localPosition().y, 30.f, 1e-4f);
}

TEST_F(TweenManagerTest, GraphicGroupAndFillTweens) {
  auto* image = a->AddComponent<Image>();
  auto* group = b->AddComponent<CanvasGroup>();
  image->SetFillAmount(0.f);
  // Fade and FillAmount run on the same image at once without clashing, as one writes alpha and
  // the other the fill. The group goes from 1 to 0.5, so it is at 0.75 halfway.
  tweens.Fade(*image, 0.f, 1.f).SetEase(Ease::kLinear);
  tweens.Fade(*group, 0.5f, 1.f).SetEase(Ease::kLinear);
  tweens.FillAmount(*image, 1.f, 1.f).SetEase(Ease::kLinear);
  Step(0.5f);
  EXPECT_NEAR(image->alpha(), 0.5f, 1e-5f);
  EXPECT_NEAR(group->alpha(), 0.75f, 1e-5f);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-5f);
  Step(0.5f);
  EXPECT_EQ(image->alpha(), 0.f);
  EXPECT_EQ(group->alpha(), 0.5f);
  EXPECT_EQ(image->fillAmount(), 1.f);

  Color red{1.f, 0.f, 0.f, 1.f};
  // The fade above left alpha at 0, so alpha climbs from 0 to 1 while green falls from 1 to 0, and
  // both are 0.5 halfway.
  tweens.ColorTo(*image, red, 1.f).SetEase(Ease::kLinear);
  Step(0.5f);
  EXPECT_NEAR(image->color().g, 0.5f, 1e-5f);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-5f) << "the colour tween carries alpha too";
  Step(0.5f);
  EXPECT_EQ(image->color(), red);
}

TEST_F(TweenManagerTest, KillTweensOfKillsOnlyThatTarget) {
  int completes = 0, kills = 0;
  tweens.MoveAnchoredX(a->transform(), 100.f, 1.f).OnComplete([&] { ++completes; });
  tweens.Scale(a->transform(), 3.f, 1.f).OnKill([&] { ++kills; });
  Tween other = tweens.MoveAnchoredX(b->transform(), 100.f, 1.f);
  Step(0.25f);
  EXPECT_TRUE(tweens.IsTweening(a));
  // The result is the number of tweens killed, here the move and the scale on a; the tween on b is
  // not counted.
  EXPECT_EQ(tweens.KillTweensOf(a), 2);
  EXPECT_FALSE(tweens.IsTweening(a));
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(completes, 0);
  float x = a->transform().anchoredPosition().x;
  // Brings the total to 1.25 s, enough for b's tween to finish while a must not move any more.
  Step(1.f);
  EXPECT_EQ(a->transform().anchoredPosition().x, x) << "killed tweens stay where they were";
  EXPECT_EQ(b->transform().anchoredPosition().x, 100.f);
  // A null target matches nothing, not even as a wildcard for all tweens.
  EXPECT_EQ(tweens.KillTweensOf(nullptr), 0);
}

TEST_F(TweenManagerTest, KillTweensOfWithCompleteJumpsToTheEnd) {
  int completes = 0;
  tweens.MoveAnchoredX(a->transform(), 100.f, 1.f).OnComplete([&] { ++completes; });
  // Still inside its 2 s delay when it is completed, so the jump to the end has to work for a
  // tween that never started.
  tweens.Scale(a->transform(), 3.f, 1.f).SetDelay(2.f);
  EXPECT_EQ(tweens.KillTweensOf(a, true), 2);
  EXPECT_EQ(a->transform().anchoredPosition().x, 100.f);
  EXPECT_EQ(a->transform().localScale(), (Vec2{3.f, 3.f}));
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenManagerTest, TweensDieSilentlyWithTheirTarget) {
  int completes = 0, kills = 0, updates = 0;
  // The four tweens cover different states at the moment a dies: running, paused, waiting out a
  // delay, and a delayed call that is tied to a only through SetTarget.
  Tween move = tweens.MoveAnchoredX(a->transform(), 100.f, 1.f)
                   .OnComplete([&] { ++completes; })
                   .OnUpdate([&] { ++updates; })
                   .OnKill([&] { ++kills; });
  Tween paused = tweens.Scale(a->transform(), 2.f, 1.f).OnKill([&] { ++kills; });
  paused.Pause();
  Tween waiting = tweens.Fade(*a->AddComponent<Image>(), 0.f, 1.f).SetDelay(0.5f);
  Tween later = tweens.DelayedCall(0.5f, [&] { ++completes; }).SetTarget(a);
  Step(0.25f);
  EXPECT_EQ(updates, 1);
  DestroyNow(a);
  Step(0.25f);
  // Longer than every delay and duration above, so a survivor would show up in the counters.
  Step(2.f);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(updates, 1);
  // Only move and paused have an OnKill, so 2 means one call for each of them.
  EXPECT_EQ(kills, 2);
  for (const Tween& t : {move, paused, waiting, later}) EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenManagerTest, TweensDieWithTheirComponent) {
  auto* image = b->AddComponent<Image>();
  int kills = 0;
  tweens.Fade(*image, 0.f, 1.f).OnKill([&] { ++kills; });
  Step(0.25f);
  // Destroys the component and leaves b alive: the fade is bound to the image, not to the object
  // that carries it.
  GameObject::Destroy(image);
  scene.FlushDestroyed();
  Step(0.25f);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(tweens.IsTweening(image));
}

TEST_F(TweenManagerTest, ASequenceGoesOnWhenOneChildsTargetDies) {
  int child_kills = 0, completes = 0;
  Sequence seq = tweens.CreateSequence();
  // The sequence has no target of its own, so losing a ends just this child; the joined tween on b
  // and the timeline go on.
  seq.Append(tweens.MoveAnchoredX(a->transform(), 100.f, 1.f).OnKill([&] { ++child_kills; }))
      .Join(tweens.MoveAnchoredX(b->transform(), 100.f, 1.f).SetEase(Ease::kLinear))
      .OnComplete([&] { ++completes; });
  Step(0.5f);
  DestroyNow(a);
  // At 0.75 s of the timeline b is at 75, so the death of its sibling cost it no time.
  Step(0.25f);
  EXPECT_EQ(child_kills, 1);
  EXPECT_NEAR(b->transform().anchoredPosition().x, 75.f, 1e-4f);
  Step(0.25f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(b->transform().anchoredPosition().x, 100.f);
}

TEST_F(TweenManagerTest, ASequenceDiesWithItsTargetBeforeItsCallbacks) {
  int calls = 0;
  // Here the target belongs to the sequence itself, so destroying a at 0.25 s ends the whole
  // timeline before the callback at 0.5 s.
  tweens.CreateSequence().SetTarget(a).AppendInterval(0.5f).AppendCallback([&] { ++calls; });
  Step(0.25f);
  DestroyNow(a);
  Step(1.f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenManagerTest, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
  RectTransform& rect = a->transform();
  rect.SetAnchoredPosition({10.f, 20.f});
  tweens.ShakePosition(rect, 1.f, Vec2{8.f, 4.f}, 12);
  float max_dx = 0.f, max_dy = 0.f;
  // Stops one step short of the full second. The last step is taken after the loop, where the
  // exact return to the start is checked.
  for (int i = 0; i < 63; ++i) {
    Step(1.f / 64.f);
    Vec2 d = rect.anchoredPosition() - Vec2{10.f, 20.f};
    ASSERT_LE(std::abs(d.x), 8.f + 1e-4f);
    ASSERT_LE(std::abs(d.y), 4.f + 1e-4f);
    max_dx = std::max(max_dx, std::abs(d.x));
    max_dy = std::max(max_dy, std::abs(d.y));
  }
  // A quarter of each axis's strength is the least expected swing; the limits inside the loop
  // would also hold for a shake that did not move at all.
  EXPECT_GT(max_dx, 2.f);
  EXPECT_GT(max_dy, 1.f);
  Step(1.f / 64.f);
  EXPECT_EQ(rect.anchoredPosition(), (Vec2{10.f, 20.f}));
}

TEST_F(TweenManagerTest, RotationShakeSwingsBothWaysAndScaleShakeReturns) {
  RectTransform& rect = a->transform();
  rect.SetLocalRotation(30.f);
  tweens.ShakeRotation(rect, 0.5f, 20.f, 8, 0.f, false);  // a swing every 1/8 s
  // Both begin at the resting angle. Swings of full strength take them to 30 + 20 = 50 and 30 - 20
  // = 10 within the 32 steps, which make up the 0.5 s.
  float low = 30.f, high = 30.f;
  for (int i = 0; i < 32; ++i) {
    Step(1.f / 64.f);
    low = std::min(low, rect.localRotation());
    high = std::max(high, rect.localRotation());
  }
  EXPECT_NEAR(high, 50.f, 1e-3f);
  EXPECT_NEAR(low, 10.f, 1e-3f);
  EXPECT_EQ(rect.localRotation(), 30.f);

  tweens.ShakeScale(rect, 0.5f, 0.3f);
  Step(0.25f);
  EXPECT_NE(rect.localScale(), (Vec2{1.f, 1.f}));
  Step(0.25f);
  EXPECT_EQ(rect.localScale(), (Vec2{1.f, 1.f}));
}

TEST_F(TweenManagerTest, ShakesUseTheGivenRandomSource) {
  // Takes the offset 0.125 s into a shake. Seeding and resetting the position first give each run
  // the same starting state, and KillAll keeps an unfinished shake from moving the box during the
  // next run.
  auto run = [&](uint64_t seed) {
    tweens.random().Seed(seed);
    a->transform().SetAnchoredPosition({});
    tweens.ShakePosition(a->transform(), 0.5f, 10.f);
    Step(0.125f);
    Vec2 p = a->transform().anchoredPosition();
    tweens.KillAll();
    return p;
  };
  EXPECT_EQ(run(1), run(1));
  EXPECT_NE(run(1), run(2));
}

TEST_F(TweenManagerTest, PunchScaleOvershootsAndSettles) {
  RectTransform& rect = a->transform();
  tweens.PunchScale(rect, {0.5f, 0.5f}, 1.f, 4, 0.5f);
  float high = 1.f, low = 1.f;
  for (int i = 0; i < 64; ++i) {
    Step(1.f / 64.f);
    // Above 1 is the direction of the punch and below 1 the swing back, so high - 1 and 1 - low
    // compare the two.
    high = std::max(high, rect.localScale().x);
    low = std::min(low, rect.localScale().x);
  }
  EXPECT_GT(high, 1.3f);
  EXPECT_LT(low, 1.f);
  EXPECT_GT(1.f - low, 0.f);
  EXPECT_LT(1.f - low, high - 1.f) << "swings past the start are damped by the elasticity";
  // 64 steps of 1/64 s add up to exactly 1 s, so the punch is over and the start scale must be
  // back without rounding error.
  EXPECT_EQ(rect.localScale(), (Vec2{1.f, 1.f}));
}

TEST_F(TweenManagerTest, GenericTweensDriveAnyValue) {
  Vec2 v{1.f, 1.f};
  float f = 0.f;
  // The getter supplies the start value and the setter receives each new one, so any variable can
  // be driven: (1, 1) towards (3, 5) is (2, 3) halfway.
  tweens.To([&] { return v; }, [&](Vec2 n) { v = n; }, Vec2{3.f, 5.f}, 1.f).SetEase(Ease::kLinear);
  tweens.To([&] { return f; }, [&](float n) { f = n; }, 10.f, 1.f).SetEase(Ease::kLinear);
  Step(0.5f);
  EXPECT_EQ(v, (Vec2{2.f, 3.f}));
  EXPECT_EQ(f, 5.f);
}

TEST_F(TweenManagerTest, KillAllEndsEverything) {
  int kills = 0;
  tweens.MoveAnchoredX(a->transform(), 1.f, 1.f).OnKill([&] { ++kills; });
  tweens.CreateSequence().AppendInterval(1.f).OnKill([&] { ++kills; });
  // A sequence counts as one active tween, in this number as well as in the result of KillAll.
  EXPECT_EQ(tweens.activeCount(), 2);
  EXPECT_EQ(tweens.KillAll(), 2);
  EXPECT_EQ(kills, 2);
  EXPECT_EQ(tweens.activeCount(), 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(EngineTweensTest, TheEngineRunsItsTweensEveryTickOnScaledOrUnscaledTime) {
  HeadlessPlatformOptions options;
  // Every tick after the first lasts 0.25 s, a quarter of the tweens' 1 s.
  options.step = 0.25f;
  Engine engine(std::make_unique<HeadlessPlatform>(options));
  engine.Tick();  // the clock's first frame lasts no time
  GameObject* box = engine.scene().CreateObject("box");
  Tween scaled = Tweens().MoveAnchoredX(box->transform(), 100.f, 1.f).SetEase(Ease::kLinear);
  float unscaled = 0.f;
  Tweens()
      .Float(0.f, 1.f, 1.f, [&](float v) { unscaled = v; })
      .SetEase(Ease::kLinear)
      .SetUpdate(true);
  EXPECT_EQ(&Tweens(), &engine.tweens());
  engine.Tick();
  EXPECT_NEAR(box->transform().anchoredPosition().x, 25.f, 1e-4f);
  // The second timed tick adds 0 s of scaled and 0.25 s of unscaled time: x stays at 25 while the
  // float reaches 0.5.
  engine.clock().SetTimeScale(0.f);
  engine.Tick();
  EXPECT_NEAR(box->transform().anchoredPosition().x, 25.f, 1e-4f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-5f);

  GameObject::Destroy(box);
  engine.Tick();  // destroyed at the end of this frame
  engine.clock().SetTimeScale(1.f);
  // The box was still there when the tweens ran in the previous tick, so it takes one more for the
  // tween to notice the loss.
  engine.Tick();
  EXPECT_FALSE(scaled.IsActive());
}

TEST(EngineTweensTest, ShakesDrawFromTheEnginesRandom) {
  // Builds a fresh engine per call, so equal seeds start from equal random states. The offset is
  // returned by value and outlives the engine.
  auto shake_offset = [](uint64_t seed) {
    EngineOptions options;
    options.seed = seed;
    Engine engine(std::make_unique<HeadlessPlatform>(), options);
    GameObject* box = engine.scene().CreateObject("box");
    Tweens().ShakePosition(box->transform(), 1.f, 10.f);
    engine.Tick();
    // The first tick lasts no time, so this second one is what moves the shake away from its
    // start.
    engine.Tick();
    return box->transform().anchoredPosition();
  };
  EXPECT_EQ(shake_offset(3), shake_offset(3));
  EXPECT_NE(shake_offset(3), shake_offset(4));
}

}  // namespace
}  // namespace engine
