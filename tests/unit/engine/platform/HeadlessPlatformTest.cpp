/*
 * Runs the headless platform first by itself and then underneath a real engine. The direct tests
 * inject input, poll it back and compare it as text, then check the virtual clock, the record of
 * requests to the machine, and offscreen graphics that follow the platform's size. The engine
 * tests use a fixture whose Engine owns the platform, with a component in its scene that logs each
 * callback as a string. Events injected through the platform should then show up in that log at a
 * known place, which turns the order inside a tick into a plain list comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../LogCapture.h"
#include "engine/Engine.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Turning events into text lets a list of mixed kinds be compared with one EXPECT_EQ and printed
// readably on failure. Positions are cut to whole numbers, so 10.25 and 10.75 both read as 10; use
// whole coordinates in tests that rely on it.
std::string Describe(const InputEvent& event) {
  struct Describer {
    std::string operator()(const PointerEvent& e) const {
      return "pointer " + std::to_string(static_cast<int>(e.action)) + " " +
             std::to_string(static_cast<int>(e.position.x)) + "," +
             std::to_string(static_cast<int>(e.position.y)) + " #" + std::to_string(e.pointer_id);
    }
    std::string operator()(const KeyEvent& e) const {
      return "key " + std::to_string(static_cast<int>(e.key));
    }
    std::string operator()(const TextInputEvent& e) const { return "text " + e.text; }
    std::string operator()(const AppEvent& e) const {
      return "app " + std::to_string(static_cast<int>(e.kind));
    }
  };
  // std::visit needs an overload for each alternative of InputEvent, so a new event type has to
  // get one in Describer.
  return std::visit(Describer{}, event);
}

// Empties the platform's queue, so a second call reports only what was injected after the first.
std::vector<std::string> Poll(Platform& platform) {
  std::vector<InputEvent> events;
  platform.PollEvents(events);
  std::vector<std::string> out;
  for (const InputEvent& e : events) out.push_back(Describe(e));
  return out;
}

TEST(HeadlessPlatformTest, InjectedEventsComeOutOnceInOrder) {
  // The kinds are interleaved on purpose: a platform that queued pointers, keys and text
  // separately would return the same events in another order and fail.
  HeadlessPlatform platform;
  platform.InjectPointer({PointerAction::kDown, {10, 20}, 0});
  platform.InjectText("ab");
  platform.InjectAppEvent(AppEventKind::kFocusLost);
  platform.InjectPointer({PointerAction::kUp, {11, 21}, 2});
  platform.InjectKey(Key::kBackspace);
  EXPECT_EQ(Poll(platform), (std::vector<std::string>{
                                Describe(PointerEvent{PointerAction::kDown, {10, 20}, 0}),
                                Describe(TextInputEvent{"ab"}),
                                Describe(AppEvent{AppEventKind::kFocusLost}),
                                Describe(PointerEvent{PointerAction::kUp, {11, 21}, 2}),
                                Describe(KeyEvent{Key::kBackspace}),
                            }));
  EXPECT_TRUE(Poll(platform).empty());
}

TEST(HeadlessPlatformTest, PollAppendsToWhatTheCallerHas) {
  HeadlessPlatform platform;
  // The Tab key stands for events the caller already holds. PollEvents has to leave it at index 0
  // and put Escape behind it.
  std::vector<InputEvent> events{KeyEvent{Key::kTab}};
  platform.InjectKey(Key::kEscape);
  platform.PollEvents(events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(std::get<KeyEvent>(events[1]).key, Key::kEscape);
}

TEST(HeadlessPlatformTest, VirtualClockStepsFromTheConfiguredStart) {
  HeadlessPlatformOptions options;
  options.start = DateTime::FromFields(2030, 6, 1, 23, 59, 59);
  options.step = 0.25f;
  HeadlessPlatform platform(options);
  Clock& clock = platform.clock();
  // The first frame has no elapsed time, so five frames advance the clock by 4 x 0.25 = 1 second,
  // which also carries 23:59:59 over midnight into the next day.
  for (int i = 0; i < 5; ++i) clock.BeginFrame();
  EXPECT_EQ(clock.frameCount(), 5);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.25f);
  EXPECT_DOUBLE_EQ(clock.realTime(), 1.0);
  EXPECT_EQ(clock.Now(), DateTime::FromFields(2030, 6, 2, 0, 0, 0));

  // SetNow moves the wall time at once, and the next frame adds its usual step to it: 8:00:00 plus
  // 0.25 seconds gives the 250 milliseconds expected below.
  platform.virtualClock().SetNow(DateTime::FromFields(2031, 1, 1, 8, 0, 0));
  clock.BeginFrame();
  EXPECT_EQ(clock.Now(), DateTime::FromFields(2031, 1, 1, 8, 0, 0, 250));
}

TEST(HeadlessPlatformTest, RecordsWhatTheProgramAskedOfTheMachine) {
  HeadlessPlatformOptions options;
  options.has_haptics = true;
  options.safe_area = {0, 88, 0, 34};
  HeadlessPlatform platform(options);
  EXPECT_TRUE(platform.isHeadless());
  // Language and region were not set in the options, so these are the defaults; SetLanguage and
  // SetRegion replace them further down.
  EXPECT_EQ(platform.systemLanguage(), "en");
  EXPECT_EQ(platform.systemRegion(), "US");
  EXPECT_TRUE(platform.hasHaptics());
  EXPECT_EQ(platform.safeArea().top, 88);
  EXPECT_EQ(platform.safeArea().bottom, 34);

  platform.Vibrate(30, 0.5f);
  platform.Vibrate(60, 1.f);
  EXPECT_EQ(platform.vibrationCount(), 2);
  EXPECT_TRUE(platform.OpenUrl("https://example.com/a"));
  EXPECT_TRUE(platform.OpenUrl("https://example.com/b"));
  // Each OpenUrl replaces the one before, so only the second address can be read back.
  EXPECT_EQ(platform.lastOpenedUrl(), "https://example.com/b");
  platform.SetTextInputActive(true);
  EXPECT_TRUE(platform.textInputActive());
  platform.SetLanguage("zh");
  platform.SetRegion("CN");
  EXPECT_EQ(platform.systemLanguage(), "zh");
  EXPECT_EQ(platform.systemRegion(), "CN");
  EXPECT_FALSE(platform.quitRequested());
  platform.RequestQuit();
  EXPECT_TRUE(platform.quitRequested());
}

TEST(HeadlessPlatformTest, RendersOffscreenAtItsResolution) {
  HeadlessPlatformOptions options;
  options.width = 320;
  options.height = 200;
  HeadlessPlatform platform(options);
  EXPECT_EQ(platform.screenWidth(), 320);
  GraphicsDevice& graphics = platform.graphics();
  // Both calls must give the same device, because callers hold on to the reference.
  EXPECT_EQ(&graphics, &platform.graphics());
  EXPECT_EQ(graphics.outputWidth(), 320);
  EXPECT_EQ(graphics.outputHeight(), 200);

  // The graphics device already exists here, so Resize has to change that device as well as the
  // platform's own numbers. It also queues a resize event, which the last check polls.
  platform.Resize(100, 400);
  EXPECT_EQ(platform.screenWidth(), 100);
  EXPECT_EQ(platform.screenHeight(), 400);
  EXPECT_EQ(platform.graphics().outputWidth(), 100);
  EXPECT_EQ(platform.graphics().outputHeight(), 400);
  EXPECT_EQ(Poll(platform), (std::vector<std::string>{Describe(AppEvent{AppEventKind::kResized})}));
}

TEST(HeadlessPlatformTest, RejectsSizesThatAreNoResolution) {
  test::LogCapture log;
  HeadlessPlatformOptions options;
  // A zero width is refused when the platform is built, and the size falls back to 540 x 960.
  options.width = 0;
  HeadlessPlatform platform(options);
  EXPECT_EQ(platform.screenWidth(), 540);
  EXPECT_EQ(platform.screenHeight(), 960);
  // A refused Resize keeps the former size and queues no resize event.
  platform.Resize(-5, 10);
  EXPECT_EQ(platform.screenWidth(), 540);
  EXPECT_TRUE(Poll(platform).empty());
  // One line comes from the zero width and one from the negative Resize.
  EXPECT_EQ(log.lines().size(), 2u);
}

// Records the calls the engine makes on a component.
class CallRecorder : public Component {
 public:
  std::vector<std::string> calls;
  // The default of -1 never matches, because frames_ is already 1 at the first comparison.
  int quit_at_frame = -1;

 protected:
  void Awake() override { calls.push_back("Awake"); }
  void OnEnable() override { calls.push_back("OnEnable"); }
  void Start() override { calls.push_back("Start"); }
  void Update(float dt) override {
    // std::to_string writes six decimals, as in "Update 0.500000". Expected values are built with
    // the same call so that the strings match exactly.
    calls.push_back("Update " + std::to_string(dt));
    // Counting before comparing makes the first Update number 1, so a value of 4 asks to quit
    // during the fourth.
    if (++frames_ == quit_at_frame) Engine::Current().platform().RequestQuit();
  }
  void LateUpdate(float) override { calls.push_back("LateUpdate"); }
  void OnApplicationFocus(bool focus) override {
    calls.push_back(focus ? "Focus on" : "Focus off");
  }
  void OnApplicationPause(bool paused) override {
    calls.push_back(paused ? "Pause on" : "Pause off");
  }
  void OnApplicationQuit() override { calls.push_back("Quit"); }

 private:
  int frames_ = 0;
};

class HeadlessEngineTest : public ::testing::Test {
 protected:
  HeadlessEngineTest() {
    HeadlessPlatformOptions options;
    options.step = 0.5f;
    auto owned = std::make_unique<HeadlessPlatform>(options);
    // The plain pointer has to be taken before the move, which leaves owned empty. The engine owns
    // the platform from then on, so platform_ is valid only while engine_ lives.
    platform_ = owned.get();
    engine_ = std::make_unique<Engine>(std::move(owned));
    recorder_ = engine_->scene().CreateObject("recorder")->AddComponent<CallRecorder>();
  }

  HeadlessPlatform* platform_;
  std::unique_ptr<Engine> engine_;
  CallRecorder* recorder_;
};

TEST_F(HeadlessEngineTest, TicksRunStartThenUpdatesWithTheVirtualStep) {
  for (int i = 0; i < 3; ++i) engine_->Tick();
  // Start runs once, ahead of the first Update. That Update gets 0 because the virtual clock's
  // first frame has no elapsed time; the later two get the 0.5 step.
  EXPECT_EQ(recorder_->calls,
            (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update " + std::to_string(0.f),
                                      "LateUpdate", "Update " + std::to_string(0.5f), "LateUpdate",
                                      "Update " + std::to_string(0.5f), "LateUpdate"}));
  EXPECT_EQ(engine_->clock().frameCount(), 3);
}

TEST_F(HeadlessEngineTest, AppEventsReachComponentsBeforeTheirUpdate) {
  engine_->Tick();
  // Drops the start-up calls, so the comparison below covers only the two ticks with events.
  recorder_->calls.clear();
  platform_->InjectAppEvent(AppEventKind::kFocusLost);
  platform_->InjectAppEvent(AppEventKind::kPaused);
  engine_->Tick();
  platform_->InjectAppEvent(AppEventKind::kResumed);
  platform_->InjectAppEvent(AppEventKind::kFocusGained);
  engine_->Tick();
  std::string update = "Update " + std::to_string(0.5f);
  // Events arrive in the order they were injected, before Update in the same tick. The paused tick
  // still runs Update and LateUpdate.
  EXPECT_EQ(recorder_->calls,
            (std::vector<std::string>{"Focus off", "Pause on", update, "LateUpdate", "Pause off",
                                      "Focus on", update, "LateUpdate"}));
}

TEST_F(HeadlessEngineTest, RunEndsAfterQuitIsRequestedAndSaysQuitOnce) {
  recorder_->quit_at_frame = 4;
  engine_->Run();
  // The request comes in the fourth Update, and no fifth frame begins.
  EXPECT_EQ(engine_->clock().frameCount(), 4);
  EXPECT_EQ(std::count(recorder_->calls.begin(), recorder_->calls.end(), "Quit"), 1);
  EXPECT_EQ(recorder_->calls.back(), "Quit");
}

TEST_F(HeadlessEngineTest, RendersOnlyWhenAsked) {
  // Default options, read only for their clear colour, since the fixture's engine was built
  // without options.
  EngineOptions options;
  engine_->Tick();
  // An alpha of 0 shows that Tick alone does not touch the output, not even to clear it.
  Color clear = engine_->platform().graphics().ReadPixel(0, 0);
  EXPECT_EQ(clear.a, 0.f) << "nothing was drawn yet";
  engine_->RenderFrame();
  EXPECT_EQ(engine_->platform().graphics().ReadPixel(0, 0), options.clear_color);
}

}  // namespace
}  // namespace engine
