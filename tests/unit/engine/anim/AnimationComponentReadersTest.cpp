/*
 * Covers the readers that turn JSON fields into Animator and ParticleBurst components. Most tests
 * look up a reader by type name, run it on a bare scene object and inspect either the new
 * component or the errors collected in the template context. The last test goes through Resources
 * instead: it instantiates a template from the test data and advances the scene to see the clips
 * play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateContext.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

using nlohmann::json;

class AnimationComponentReadersTest : public ::testing::Test {
 protected:
  AnimationComponentReadersTest() { RegisterAnimationComponents(registry); }

  // False can mean that no reader has this type name or that the reader refused the fields. In the
  // first case nothing is added to the context, so Errors() may be empty after a failure.
  bool Read(const json& fields) {
    const ComponentReader* reader = registry.Find(fields["type"].get<std::string>());
    if (!reader) return false;
    return (*reader)(*object, fields, ctx);
  }
  std::string Errors() const {
    std::string all;
    for (const auto& e : ctx.errors()) all += e + "\n";
    return all;
  }

  ComponentRegistry registry;
  // The context is built from resources and the object from the scene, so each must be declared
  // after the member it uses.
  Resources resources{{}};
  TemplateContext ctx{resources, "test.json"};
  Scene scene;
  GameObject* object = scene.CreateObject("Machine");
};

// Spin lists its 3.0 s event before its 2.5 s one, which lets the first test see whether the
// reader puts them in time order.
const json kAnimator = json::parse(R"({
  "type": "Animator", "default": "Idle", "triggers": {"Spin": "Spin"},
  "clips": {
    "Idle": {"loop": true, "length": 1.0},
    "Spin": {"length": 3.0, "loop": false, "next": "Idle",
             "tracks": [{"path": "Wheel", "property": "rotation", "keys": [[0, 0], [3, -1800]],
                         "ease": "OutSine"}],
             "events": [{"time": 3.0, "method": "OnSpinEnd"},
                        {"time": 2.5, "method": "OnSpinSlowDown"}]}
  }
})");

TEST_F(AnimationComponentReadersTest, ReadsAnAnimatorWithClipsTriggersAndEvents) {
  ASSERT_TRUE(Read(kAnimator)) << Errors();
  auto* animator = object->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->defaultClip(), "Idle");
  const AnimationClip* spin = animator->FindClip("Spin");
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->length, 3.f);
  EXPECT_FALSE(spin->loop);
  EXPECT_EQ(spin->next, "Idle");
  ASSERT_EQ(spin->tracks.size(), 1u);
  const AnimationTrack& track = spin->tracks[0];
  EXPECT_EQ(track.path(), "Wheel");
  EXPECT_EQ(track.property(), AnimatedProperty::kRotation);
  ASSERT_EQ(track.keys().size(), 2u);
  EXPECT_EQ(track.keys()[1].time, 3.f);
  // Properties with a single number, such as rotation, use the first slot of the key's value.
  EXPECT_EQ(track.keys()[1].value[0], -1800.f);
  // The ease is written once on the track and reaches the keys that name none themselves.
  EXPECT_EQ(track.keys()[0].ease, Ease::kOutSine);
  ASSERT_EQ(spin->events.size(), 2u);
  EXPECT_EQ(spin->events[0].method, "OnSpinSlowDown") << "events are kept in time order";
  EXPECT_TRUE(animator->FindClip("Idle")->loop);

  object->CreateChild("Wheel");
  EXPECT_TRUE(animator->SetTrigger("Spin"));
  EXPECT_TRUE(animator->IsPlaying("Spin"));
}

// A key may be a [time, value] pair, a triple with its own ease, or an object with named fields.
// The value's form depends on the property: a hex string or number list for colours, two numbers
// for positions, a boolean for the active flag and null for no sprite.
TEST_F(AnimationComponentReadersTest, KeysInEveryForm) {
  json fields = json::parse(R"({"type": "Animator", "clips": {"Show": {"tracks": [
    {"property": "color", "keys": [[0, "#ff000080"], {"time": 0.5, "value": [0, 1, 0], "ease": "InQuad"}]},
    {"property": "anchoredPosition", "keys": [[0, [1, 2]], [0.25, [3, 4], "OutBack"]]},
    {"path": "Child", "property": "active", "keys": [[0, false], [1, true]]},
    {"property": "sprite", "keys": [[0, null]]}
  ]}}})");
  ASSERT_TRUE(Read(fields)) << Errors();
  const AnimationClip* clip = object->GetComponent<Animator>()->FindClip("Show");
  ASSERT_NE(clip, nullptr);
  // The last keys of the four tracks lie at 0.5, 0.25, 1 and 0 s, so the latest of them gives a
  // length of 1.
  EXPECT_EQ(clip->length, 1.f) << "without a length the clip ends at its last key";
  const auto& color = clip->tracks[0].keys();
  // The hex digits 80 are 128, hence an alpha of 128/255. The second key gives three numbers, and
  // its alpha is filled in as 1.
  EXPECT_NEAR(color[0].value[3], 128.f / 255.f, 1e-6f);
  EXPECT_EQ(color[1].value[1], 1.f);
  EXPECT_EQ(color[1].value[3], 1.f);
  EXPECT_EQ(color[1].ease, Ease::kInQuad);
  const auto& position = clip->tracks[1].keys();
  EXPECT_EQ(position[1].value[0], 3.f);
  EXPECT_EQ(position[1].value[1], 4.f);
  EXPECT_EQ(position[1].ease, Ease::kOutBack);
  // Booleans are stored as numbers in the first slot, true as 1.
  EXPECT_EQ(clip->tracks[2].keys()[1].value[0], 1.f);
  EXPECT_EQ(clip->tracks[3].keys()[0].sprite, nullptr);
}

// For each case the reader must return false, report the expected problem first, prefixed with the
// template's name, and leave the object without an Animator.
TEST_F(AnimationComponentReadersTest, BadAnimatorDataIsReportedAndNothingIsAdded) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"clips": {"A": {"tracks": [{"property": "wobble", "keys": [[0, 1]]}]}}})",
       "unknown property"},
      {R"({"clips": {"A": {"tracks": [{"property": "alpha", "keys": [[0, 1]], "ease": "Wobbly"}]}}})",
       "unknown ease"},
      {R"({"clips": {"A": {"tracks": [{"property": "alpha", "keys": [[1, 1], [0, 0]]}]}}})",
       "time order"},
      {R"({"clips": {"A": {"tracks": [{"property": "alpha", "keys": []}]}}})", "keys"},
      {R"({"clips": {"A": {"tracks": [{"property": "color", "keys": [[0, 3]]}]}}})", "colour"},
      {R"({"clips": {"A": {"tracks": [{"property": "active", "keys": [[0, 1]]}]}}})",
       "true or false"},
      {R"({"clips": {"A": {"tracks": [{"property": "alpha", "keys": [[-1, 1]]}]}}})", "time"},
      {R"({"clips": {"A": {"tracks": [{"property": "sprite", "keys": [[0, "nope/none"]]}]}}})",
       "not found"},
      {R"({"clips": {"A": {"length": 1, "events": [{"time": 2, "method": "Late"}]}}})",
       "after the clip's end"},
      {R"({"clips": {"A": {"events": [{"time": 0}]}}})", "method"},
      {R"({"clips": {"A": {"next": "B"}}})", "\"next\" names no clip"},
      {R"({"default": "B", "clips": {"A": {}}})", "\"default\" names no clip"},
      {R"({"triggers": {"Go": "B"}, "clips": {"A": {}}})", "trigger \"Go\""},
      {R"({"clips": {"A": {"length": "long"}}})", "\"length\""},
      {R"({"clips": []})", "\"clips\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A new context and target for each case keep errors()[0] and the missing component check from
    // seeing what an earlier case left behind.
    TemplateContext fresh(resources, "test.json");
    json fields = json::parse(c.json);
    fields["type"] = "Animator";
    GameObject* target = scene.CreateObject("Target");
    Log::SetConsoleEnabled(false);
    bool read = (*registry.Find("Animator"))(*target, fields, fresh);
    // The console is back on before the checks, because a failing ASSERT returns from the test at
    // once and would otherwise leave it off for later tests.
    Log::SetConsoleEnabled(true);
    EXPECT_FALSE(read);
    ASSERT_FALSE(fresh.errors().empty());
    EXPECT_NE(fresh.errors()[0].find(c.message), std::string::npos) << fresh.errors()[0];
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(fresh.errors()[0].rfind("test.json: ", 0), 0u);
    EXPECT_EQ(target->GetComponent<Animator>(), nullptr);
  }
}

TEST_F(AnimationComponentReadersTest, ReadsAParticleBurst) {
  json fields = json::parse(R"({"type": "ParticleBurst", "count": 12, "lifetime": [0.5, 1.5],
    "speed": 200, "angle": [45, 135], "gravity": [0, -900], "drag": 0.5, "startSize": 30,
    "endSize": 10, "startColor": "#ffcc00", "endColor": [1, 1, 1, 0], "rotationSpeed": [-90, 90],
    "shape": "Circle", "radius": 25, "playOnEnable": true, "loopInterval": 0.25,
    "color": "#ffffff80"})");
  ASSERT_TRUE(Read(fields)) << Errors();
  auto* burst = object->GetComponent<ParticleBurst>();
  ASSERT_NE(burst, nullptr);
  const ParticleBurst::Settings& s = burst->settings();
  EXPECT_EQ(s.count, 12);
  EXPECT_EQ(s.lifetime.min, 0.5f);
  EXPECT_EQ(s.lifetime.max, 1.5f);
  EXPECT_EQ(s.speed.min, 200.f);
  // A lone number fills both ends of a range, so a speed of 200 means from 200 to 200.
  EXPECT_EQ(s.speed.max, 200.f);
  EXPECT_EQ(s.angle.max, 135.f);
  EXPECT_EQ(s.gravity, (Vec2{0.f, -900.f}));
  EXPECT_EQ(s.drag, 0.5f);
  EXPECT_EQ(s.start_size, 30.f);
  EXPECT_EQ(s.end_size, 10.f);
  // The hex pair cc is 204, and 204/255 is 0.8.
  EXPECT_EQ(s.start_color.g, 0.8f);
  EXPECT_EQ(s.end_color.a, 0.f);
  EXPECT_EQ(s.rotation_speed.min, -90.f);
  EXPECT_EQ(s.shape, ParticleBurst::Shape::kCircle);
  EXPECT_EQ(s.radius, 25.f);
  EXPECT_EQ(s.loop_interval, 0.25f);
  // The "color" field sets the component's own tint, which is separate from the start and end
  // colours kept in the settings.
  EXPECT_NEAR(burst->color().a, 128.f / 255.f, 1e-6f);
  EXPECT_EQ(burst->liveCount(), 12) << "played on enable, with its settings already in place";
}

// The bad inputs are a range whose minimum exceeds its maximum, a negative count, an unknown
// shape, text in place of a number and a lifetime of zero. None of them may leave a component
// behind.
TEST_F(AnimationComponentReadersTest, BadParticleBurstDataIsReported) {
  for (const char* text : {R"({"lifetime": [2, 1]})", R"({"count": -1})", R"({"shape": "Star"})",
                           R"({"speed": "fast"})", R"({"lifetime": 0})"}) {
    SCOPED_TRACE(text);
    TemplateContext fresh(resources, "test.json");
    json fields = json::parse(text);
    fields["type"] = "ParticleBurst";
    GameObject* target = scene.CreateObject("Target");
    EXPECT_FALSE((*registry.Find("ParticleBurst"))(*target, fields, fresh));
    EXPECT_FALSE(fresh.errors().empty());
    EXPECT_EQ(target->GetComponent<ParticleBurst>(), nullptr);
  }
}

TEST(AnimationTemplateTest, AnInstantiatedAnimatorPlaysItsTemplateClips) {
  Resources resources({TEST_DATA_DIR "/anim"});
  Scene scene;
  GameObject* root = scene.CreateObject("Root");
  std::string error;
  GameObject* machine = resources.Instantiate("Wheel", root, &error);
  ASSERT_NE(machine, nullptr) << error;
  auto* animator = machine->GetComponent<Animator>();
  GameObject* wheel = machine->Find("Wheel");
  GameObject* glow = machine->Find("Wheel/Glow");
  ASSERT_TRUE(animator && wheel && glow);
  ASSERT_NE(glow->GetComponent<ParticleBurst>(), nullptr);

  scene.Update(0.5f);
  EXPECT_TRUE(animator->IsPlaying("Idle"));
  EXPECT_NEAR(wheel->transform().localRotation(), 5.f, 1e-4f);

  ASSERT_TRUE(animator->SetTrigger("Spin"));
  Log::SetConsoleEnabled(false);  // nothing on the machine takes the events
  for (int i = 0; i < 6; ++i) scene.Update(0.25f);
  // Six steps of 0.25 s make 1.5 s. The expected value is OutSine at its midpoint, sin(pi/4) or
  // about 0.707, which puts the wheel near -1273 degrees.
  EXPECT_NEAR(wheel->transform().localRotation(), -1800.f * std::sin(kPi / 4.f), 1e-2f);
  EXPECT_EQ(glow->GetComponent<ParticleBurst>()->alpha(), 1.f);
  // Six more steps bring the time since the trigger to 3 s, by which point Spin must have handed
  // over to Idle.
  for (int i = 0; i < 6; ++i) scene.Update(0.25f);
  Log::SetConsoleEnabled(true);
  EXPECT_TRUE(animator->IsPlaying("Idle"));
}

}  // namespace
}  // namespace engine
