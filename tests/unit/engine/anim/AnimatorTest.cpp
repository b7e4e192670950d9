/*
 * Exercises clip playback on a small machine with one child wheel. Tests start clips by default,
 * by trigger or by name, then advance the scene in chosen steps and read back the animated
 * properties. A recorder component on the same object notes which events arrive and in which
 * frame, so their order and timing can be compared with an expected list. Other tests cover
 * looping, handing over to a next clip, refused names and targets that disappear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// The defaulted comparison lets whole lists of calls be checked with one EXPECT_EQ.
struct Call {
  std::string method;
  int frame;
  bool operator==(const Call&) const = default;
};

// Records the animation events it receives, with the frame they came in.
class EventRecorder : public Component {
 public:
  // The exposed methods keep references to the caller's list and frame counter, so both must stay
  // alive for as long as the methods can be called.
  EventRecorder(std::vector<Call>& calls, const int& frame) {
    for (const char* name : {"OnSpinSlowDown", "OnSpinEnd", "OnTick", "OnLater"})
      ExposeMethod(name, [&calls, &frame, name] { calls.push_back({name, frame}); });
  }
  // Exposed separately from the recording methods, so that a test can supply its own reaction to
  // an event.
  void OnSwitch(std::function<void()> f) { ExposeMethod("OnSwitch", std::move(f)); }
};

// Builds a track from (time, value) pairs for properties driven by one number, which goes into the
// first slot. The same ease is set on each key.
AnimationTrack Track(std::string path, AnimatedProperty property,
                     std::vector<std::pair<float, float>> keys, Ease ease = Ease::kLinear) {
  std::vector<AnimationKey> out;
  for (auto [time, value] : keys) {
    AnimationKey key;
    key.time = time;
    key.value[0] = value;
    key.ease = ease;
    out.push_back(key);
  }
  return AnimationTrack(std::move(path), property, std::move(out));
}

// dt is 1/4 s so clip times land exactly on frames.
class AnimatorTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.25f;

  // Idle turns the wheel to 90 degrees in a one second loop. Spin runs for three seconds, does not
  // loop and names Idle as its next clip. Its two events are added with the later one first, so
  // the firing order seen by the tests does not come from the order of this list.
  void SetUp() override {
    wheel = machine->CreateChild("Wheel");
    recorder = machine->AddComponent<EventRecorder>(calls, frame);
    animator = machine->AddComponent<Animator>();
    animator->AddClip({"Idle",
                       1.f,
                       true,
                       "",
                       {Track("Wheel", AnimatedProperty::kRotation, {{0.f, 0.f}, {1.f, 90.f}})},
                       {}});
    animator->AddClip({"Spin",
                       3.f,
                       false,
                       "Idle",
                       {Track("Wheel", AnimatedProperty::kRotation, {{0.f, 0.f}, {3.f, -1800.f}},
                              Ease::kOutSine)},
                       {{3.f, "OnSpinEnd"}, {2.5f, "OnSpinSlowDown"}}});
    animator->SetDefaultClip("Idle");
    animator->MapTrigger("Spin", "Spin");
  }
  void Frame(float dt = kDt) {
    // The counter goes up before the update, so events from the first update after a reset are
    // recorded as frame 1.
    ++frame;
    scene.Update(dt);
  }
  float WheelRotation() const { return wheel->transform().localRotation(); }

  Scene scene;
  GameObject* machine = scene.CreateObject("Machine");
  GameObject* wheel = nullptr;
  std::vector<Call> calls;
  int frame = 0;
  EventRecorder* recorder = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysTheDefaultClipLooping) {
  EXPECT_FALSE(animator->IsPlaying()) << "nothing plays before the first update";
  Frame();
  EXPECT_TRUE(animator->IsPlaying("Idle"));
  // A quarter of the loop gives 90 x 0.25 = 22.5 degrees. After five frames the time is 1.25 s,
  // which wraps to the same 0.25 s.
  EXPECT_NEAR(WheelRotation(), 22.5f, 1e-4f);
  Frame();
  Frame();
  Frame();
  Frame();
  EXPECT_NEAR(WheelRotation(), 22.5f, 1e-4f) << "wrapped into the second loop";
  EXPECT_EQ(animator->currentTime(), 0.25f);
}

TEST_F(AnimatorTest, TriggerSwitchesAtOnceAndFiresEventsInOrderAtTheirFrames) {
  Frame();
  Frame();
  ASSERT_GT(WheelRotation(), 0.f);
  // Counting restarts with the trigger, so frame 10 is 2.5 s into Spin and frame 12 is its end at
  // 3 s.
  frame = 0;
  EXPECT_TRUE(animator->SetTrigger("Spin"));
  EXPECT_TRUE(animator->IsPlaying("Spin"));
  EXPECT_EQ(WheelRotation(), 0.f) << "the clip's first frame shows at once";
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_NEAR(WheelRotation(), -1800.f * std::sin(kPi / 4.f), 1e-2f) << "OutSine at 1.5 s";
  while (frame < 12) Frame();
  EXPECT_EQ(calls, (std::vector<Call>{{"OnSpinSlowDown", 10}, {"OnSpinEnd", 12}}));
  EXPECT_EQ(WheelRotation(), 0.f) << "Idle's first frame";
  EXPECT_TRUE(animator->IsPlaying("Idle"));
  EXPECT_FALSE(animator->IsPlaying("Spin"));
  // Spin ends exactly on a frame, so there is no time left over and Idle stands at 0.
  EXPECT_EQ(animator->currentTime(), 0.f);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AnimatorTest, TheNextClipGetsTheRestOfTheEndingFrame) {
  Frame();
  // Starting at 2.75 s, the 0.5 s step uses 0.25 s to reach Spin's end and passes the other 0.25 s
  // to Idle. The slow-down event at 2.5 s lies before the start and must not fire.
  animator->Play("Spin", 2.75f);
  Frame(0.5f);
  EXPECT_EQ(calls, (std::vector<Call>{{"OnSpinEnd", 2}})) << "events before the start are skipped";
  EXPECT_TRUE(animator->IsPlaying("Idle"));
  EXPECT_EQ(animator->currentTime(), 0.25f);
  EXPECT_NEAR(WheelRotation(), 22.5f, 1e-4f);
}

// The empty track path addresses the animator's own object. After 0.5 s the clip no longer counts
// as playing, yet it stays the current clip, and a third frame leaves the scale at 1.
TEST_F(AnimatorTest, AClipWithoutNextHoldsItsLastFrame) {
  animator->AddClip({"Open",
                     0.5f,
                     false,
                     "",
                     {Track("", AnimatedProperty::kScale, {{0.f, 0.f}, {0.5f, 1.f}})},
                     {}});
  animator->Play("Open");
  Frame();
  Frame();
  Frame();
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(animator->currentClip(), "Open");
  EXPECT_EQ(machine->transform().localScale(), (Vec2{1.f, 1.f}));
}

// The time reaches 0.5 s in frame 2, where the event at the end of the old loop comes before the
// event at 0 of the new one.
TEST_F(AnimatorTest, LoopingClipsFireTheirEventsEveryLoop) {
  animator->AddClip({"Ticker", 0.5f, true, "", {}, {{0.f, "OnTick"}, {0.5f, "OnLater"}}});
  animator->Play("Ticker");
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(calls,
            (std::vector<Call>{
                {"OnTick", 1}, {"OnLater", 2}, {"OnTick", 2}, {"OnLater", 4}, {"OnTick", 4}}));
}

// Both events lie at 0.5 s. The first one switches to Other, so OnLater must be dropped and the
// Switcher's own next clip must not take over. The switch happens in frame 2 with no time left
// over, which leaves Other at 0.25 s after frame 3.
TEST_F(AnimatorTest, AnEventThatSwitchesClipsStopsTheOldClipsEvents) {
  animator->AddClip({"Other", 1.f, false, "", {}, {}});
  animator->AddClip({"Switcher", 1.f, false, "Idle", {}, {{0.5f, "OnSwitch"}, {0.5f, "OnLater"}}});
  animator->MapTrigger("Other", "Other");
  recorder->OnSwitch([this] { animator->SetTrigger("Other"); });
  animator->Play("Switcher");
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(animator->IsPlaying("Other"));
  EXPECT_EQ(animator->currentTime(), 0.25f);
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverLogsAWarning) {
  animator->AddClip({"Lonely", 0.25f, false, "", {}, {{0.25f, "NobodyHasThis"}}});
  // Starts one past the newest line already logged, so that an earlier warning cannot satisfy the
  // check. An empty log starts at 0.
  int64_t since = Log::LinesSince(0).empty() ? 0 : Log::LinesSince(0).back().index + 1;
  Log::SetConsoleEnabled(false);
  animator->Play("Lonely");
  Frame();
  Log::SetConsoleEnabled(true);
  bool warned = false;
  for (const LogLine& line : Log::LinesSince(since))
    warned |=
        line.level == LogLevel::kWarning && line.text.find("NobodyHasThis") != std::string::npos;
  EXPECT_TRUE(warned);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndStopHolds) {
  animator->SetSpeed(2.f);
  Frame();
  // At double speed a 0.25 s frame advances the clip by 0.5 s.
  EXPECT_EQ(animator->currentTime(), 0.5f);
  // A negative speed must hold the clip where it is and not run it backwards.
  animator->SetSpeed(-1.f);
  Frame();
  EXPECT_EQ(animator->currentTime(), 0.5f);
  animator->SetSpeed(1.f);
  animator->Stop();
  Frame();
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(animator->currentTime(), 0.5f);
  // Half of Idle's 90 degree turn, still showing after the stop.
  EXPECT_NEAR(WheelRotation(), 45.f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownTriggersAndClipsAreRefused) {
  Log::SetConsoleEnabled(false);
  EXPECT_FALSE(animator->SetTrigger("Nope"));
  EXPECT_FALSE(animator->Play("Nope"));
  Log::SetConsoleEnabled(true);
  EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(AnimatorTest, EveryPropertyReachesItsKeyedValue) {
  GameObject* part = machine->CreateChild("Part");
  auto* image = part->AddComponent<Image>();
  auto* group = part->AddComponent<CanvasGroup>();
  RectTransform& rect = part->transform();
  // A 1 s linear clip runs from 0 to end in two half-second frames. at_half is the value expected
  // after the first, and read fetches the property that the track should have changed.
  struct Case {
    AnimatedProperty property;
    float end;
    float at_half;
    std::function<float()> read;
  };
  const Case cases[] = {
      {AnimatedProperty::kAnchoredPositionX, 10.f, 5.f, [&] { return rect.anchoredPosition().x; }},
      {AnimatedProperty::kAnchoredPositionY, 10.f, 5.f, [&] { return rect.anchoredPosition().y; }},
      {AnimatedProperty::kScaleX, 10.f, 5.f, [&] { return rect.localScale().x; }},
      {AnimatedProperty::kScaleY, 10.f, 5.f, [&] { return rect.localScale().y; }},
      {AnimatedProperty::kScale, 4.f, 2.f, [&] { return rect.localScale().x; }},
      {AnimatedProperty::kScale, 4.f, 2.f, [&] { return rect.localScale().y; }},
      {AnimatedProperty::kRotation, 10.f, 5.f, [&] { return rect.localRotation(); }},
      {AnimatedProperty::kAlpha, 1.f, 0.5f, [&] { return image->alpha(); }},
      {AnimatedProperty::kCanvasGroupAlpha, 1.f, 0.5f, [&] { return group->alpha(); }},
      {AnimatedProperty::kFillAmount, 1.f, 0.5f, [&] { return image->fillAmount(); }},
      // The active flag steps: off until the key at the end turns it on.
      {AnimatedProperty::kActive, 1.f, 0.f, [&] { return part->activeSelf() ? 1.f : 0.f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.property));
    // The cases share one clip name, so adding a clip must replace the earlier one of that name.
    // In the last case Part is inactive at half time, and the animator on its parent must still
    // reach it to turn it on again.
    animator->AddClip(
        {"Case", 1.f, false, "", {Track("Part", c.property, {{0.f, 0.f}, {1.f, c.end}})}, {}});
    animator->Play("Case");
    Frame(0.5f);
    EXPECT_NEAR(c.read(), c.at_half, 1e-4f);
    Frame(0.5f);
    EXPECT_EQ(c.read(), c.end);
  }
}

TEST_F(AnimatorTest, ColourPositionAndSpriteTracks) {
  GameObject* part = machine->CreateChild("Part");
  auto* image = part->AddComponent<Image>();
  Sprite first{"fx", "a"}, second{"fx", "b"};
  // Colour keys use four slots in the order red, green, blue, alpha. Position keys use the first
  // two.
  AnimationKey red{0.f, {1.f, 0.f, 0.f, 1.f}}, blue{1.f, {0.f, 0.f, 1.f, 0.f}};
  AnimationKey here{0.f, {0.f, 0.f}}, there{1.f, {10.f, -20.f}, nullptr, Ease::kLinear};
  here.ease = Ease::kInQuad;  // the key's ease shapes the stretch after it
  AnimationKey sprite_a{0.f, {}, &first}, sprite_b{0.75f, {}, &second};
  animator->AddClip({"Mixed",
                     1.f,
                     false,
                     "",
                     {AnimationTrack("Part", AnimatedProperty::kColor, {red, blue}),
                      AnimationTrack("Part", AnimatedProperty::kAnchoredPosition, {here, there}),
                      AnimationTrack("Part", AnimatedProperty::kSprite, {sprite_b, sprite_a})},
                     {}});
  animator->Play("Mixed");
  // The track was given sprite_b before sprite_a, so showing the first sprite here depends on the
  // keys being put in time order.
  EXPECT_EQ(image->sprite(), &first);
  Frame(0.5f);
  EXPECT_NEAR(image->color().r, 0.5f, 1e-5f);
  EXPECT_NEAR(image->color().b, 0.5f, 1e-5f);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-5f);
  // InQuad at half time is 0.5 x 0.5 = 0.25, so x is a quarter of 10 and y a quarter of -20.
  EXPECT_NEAR(part->transform().anchoredPosition().x, 2.5f, 1e-5f);
  EXPECT_NEAR(part->transform().anchoredPosition().y, -5.f, 1e-5f);
  EXPECT_EQ(image->sprite(), &first) << "sprites step, they do not blend";
  Frame(0.25f);
  // The time is now exactly 0.75 s, and a key takes effect as soon as its time is reached.
  EXPECT_EQ(image->sprite(), &second);
}

TEST_F(AnimatorTest, AnimatedChildrenMayBeDestroyed) {
  Frame();
  // Idle is still driving the wheel when it is removed between two frames. The clip must keep
  // running without its target.
  GameObject::Destroy(wheel);
  scene.FlushDestroyed();
  Frame();
  Frame();
  EXPECT_TRUE(animator->IsPlaying("Idle"));
}

}  // namespace
}  // namespace engine
