// Recording a platform's frames and playing them back: every kind of input comes back at its
// frame, frame times come back as recorded, and a file that is not a whole recording is refused
// with the line at fault.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestAudioFiles.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/InputRecording.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/platform/ReplayPlatform.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kHeader =
    R"({"format":"chipmerge-recording","version":1,"options":{"seed":7}})";

// The last line gets a newline too. A text that must end in the middle of a line is made by
// appending the broken piece after this call.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A failed parse marks the test as failed and yields an empty recording, so the caller carries on
// without reading an empty optional.
InputRecording ParseOrFail(const std::string& text) {
  std::string error;
  auto recording = InputRecording::Parse(text, error);
  EXPECT_TRUE(recording) << error;
  return recording ? std::move(*recording) : InputRecording();
}

// One frame as the engine runs it: the clock first, then the input.
std::vector<InputEvent> RunFrame(Platform& platform) {
  platform.clock().BeginFrame();
  std::vector<InputEvent> events;
  platform.PollEvents(events);
  return events;
}

json EventsJson(const std::vector<InputEvent>& events) {
  json out = json::array();
  // Each event is wrapped in a frame line of its own with zero for frame and time, so the
  // comparison depends only on what the event holds, and a mismatch prints as readable JSON.
  for (const InputEvent& event : events) out.push_back(InputRecording::FrameLine({0, 0, {event}}));
  return out;
}

TEST(RecordingPlatformTest, EveryInputComesBackAtItsFrameWithTheOptions) {
  std::filesystem::path file = test::OutputDir() / "session.jsonl";
  auto headless = std::make_unique<HeadlessPlatform>();
  // Taken before the pointer moves into the recorder, so that input can still be injected into the
  // wrapped device. It must not be used after the block below, where the recorder that owns the
  // device is destroyed.
  HeadlessPlatform& device = *headless;
  std::vector<std::vector<InputEvent>> recorded;
  {
    // The recorder lives only inside this block, so it is gone before the file is read. Reading it
    // any earlier could meet a file without its end line, which the parser refuses.
    auto recorder = RecordingPlatform::Create(std::move(headless), file, {{"seed", 7}});
    ASSERT_TRUE(recorder);
    for (int frame = 0; frame < 40; ++frame) {
      if (frame == 3) device.InjectPointer({PointerAction::kDown, {10.25f, 20.5f}, 1});
      // Fractions such as 10.25 and 0.001 have to survive being written as text and read back.
      if (frame == 4) device.InjectPointer({PointerAction::kMove, {11.f, 1e-3f}, 1});
      if (frame == 5) {
        device.InjectPointer({PointerAction::kUp, {12.f, 22.f}, 1});
        device.InjectKey(Key::kBackspace);
      }
      // Text outside ASCII, in several UTF-8 bytes per character, must come back unchanged.
      if (frame == 20) device.InjectText("\xe0\xb8\x81\xe0\xb8\xb2 ok");
      // Input in the very last frame must not be lost when the recording is closed.
      if (frame == 39) device.InjectAppEvent(AppEventKind::kFocusLost);
      recorded.push_back(RunFrame(*recorder));
    }
  }
  std::string error;
  auto recording = InputRecording::Read(file, error);
  ASSERT_TRUE(recording) << error;
  EXPECT_EQ(recording->options(), json({{"seed", 7}}));
  // All 40 frames count although only seven are stored: 0, 1, 3, 4, 5, 20 and 39. A frame with no
  // input and an unchanged time takes no line.
  EXPECT_EQ(recording->frameCount(), 40);
  // Frame 0 (its time is 0), frame 1 (the step), and the frames with input.
  EXPECT_EQ(recording->frames().size(), 2u + 5u);

  ReplayPlatform replay(std::make_unique<HeadlessPlatform>(), *recording);
  for (int frame = 0; frame < 40; ++frame) {
    EXPECT_EQ(EventsJson(RunFrame(replay)), EventsJson(recorded[frame])) << "frame " << frame;
    // The comparison is exact, so the step must come back from the file as the same float, not
    // merely a close one.
    EXPECT_EQ(replay.clock().unscaledDeltaTime(), frame == 0 ? 0.f : VirtualClock::kDefaultStep);
  }
  EXPECT_EQ(replay.framesLeft(), 0);
}

TEST(RecordingPlatformTest, FrameTimesAreTheRecordedOnesThenTheStep) {
  // Frames 2, 3 and 5 have no line and repeat the time before them: 0.02 for frames 1 to 3, and
  // 0.05 for frames 4 and 5. The end line says six frames, so frame 6 is the first to use the step
  // from the options.
  InputRecording recording = ParseOrFail(
      Lines({kHeader, R"({"frame":0,"dt":0,"events":[]})", R"({"frame":1,"dt":0.02,"events":[]})",
             R"({"frame":4,"dt":0.05,"events":[{"key":"tab"}]})", R"({"end":6})"}));
  HeadlessPlatformOptions options;
  options.start = DateTime::FromFields(2027, 3, 1, 12, 0, 0);
  options.step = 0.25f;
  ReplayPlatform replay(std::make_unique<HeadlessPlatform>(options), recording);
  const std::vector<float> expected = {0.f, 0.02f, 0.02f, 0.02f, 0.05f, 0.05f, 0.25f, 0.25f};
  for (size_t frame = 0; frame < expected.size(); ++frame) {
    replay.clock().BeginFrame();
    float want = frame < 6 ? expected[frame] : options.step;
    EXPECT_FLOAT_EQ(replay.clock().unscaledDeltaTime(), want) << "frame " << frame;
  }
  // The first frame adds nothing, so the sum is 0.06 + 0.1 + 0.5 = 0.66 seconds. Real time and
  // wall time must both have moved by it.
  double seconds = 3 * 0.02 + 2 * 0.05 + 2 * static_cast<double>(options.step);
  EXPECT_NEAR(replay.clock().realTime(), seconds, 1e-6);
  EXPECT_EQ(replay.clock().Now().ToIso(), options.start.AddSeconds(seconds).ToIso());

  const DateTime moved = DateTime::FromFields(2027, 3, 2, 8, 0, 0);
  // Setting the wall time after the recording has run out must hold, with 4 x 0.25 = 1 second
  // added by the frames that follow.
  replay.replayClock().SetNow(moved);
  for (int frame = 0; frame < 4; ++frame) replay.clock().BeginFrame();
  EXPECT_EQ(replay.clock().Now().ToIso(), moved.AddSeconds(1).ToIso()) << "four steps later";
}

TEST(RecordingPlatformTest, InjectedInputFollowsTheRecordedInputOfTheFrame) {
  InputRecording recording = ParseOrFail(
      Lines({kHeader, R"({"frame":0,"dt":0,"events":[{"key":"return"}]})", R"({"end":1})"}));
  auto headless = std::make_unique<HeadlessPlatform>();
  // This key is waiting in the device before the replay even starts, yet the recorded Return must
  // come out ahead of it.
  headless->InjectKey(Key::kEscape);
  ReplayPlatform replay(std::move(headless), recording);
  std::vector<InputEvent> events = RunFrame(replay);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(std::get<KeyEvent>(events[0]).key, Key::kReturn);
  EXPECT_EQ(std::get<KeyEvent>(events[1]).key, Key::kEscape);
}

TEST(RecordingPlatformTest, AFileThatIsNotAWholeRecordingIsRefusedNamingTheLine) {
  const std::string frame0 = R"({"frame":0,"dt":0,"events":[]})";
  struct Case {
    std::string text;
    // A fragment that the message must contain, not the whole message. For the broken JSON line
    // only the line number is checked.
    std::string error;
  };
  const std::vector<Case> cases = {
      {"", "line 1: empty"},
      {Lines({R"({"format":"other","version":1,"options":{}})", R"({"end":0})"}),
       "line 1: not a recording"},
      {Lines({R"({"format":"chipmerge-recording","version":2,"options":{}})", R"({"end":0})"}),
       "line 1: unknown version 2"},
      {Lines({kHeader, "{\"frame\":0,", R"({"end":1})"}), "line 2: "},
      {Lines({kHeader, frame0}) + R"({"frame":1,"dt":0.01)", "line 3: truncated"},
      {Lines({kHeader, frame0}), "line 3: truncated, the end line is missing"},
      {Lines({kHeader, frame0, R"({"end":1})", frame0}), "line 4: a line after the end line"},
      {Lines({kHeader, frame0, frame0, R"({"end":1})"}), "line 3: \"frame\" is not"},
      {Lines({kHeader, frame0, R"({"end":0})"}), "line 3: \"end\" is not"},
      {Lines({kHeader, R"({"frame":0,"dt":-1,"events":[]})", R"({"end":1})"}), "line 2: \"dt\""},
      {Lines({kHeader, R"({"frame":0,"dt":0,"events":[{"key":"f1"}]})", R"({"end":1})"}),
       "line 2: unknown key"},
      {Lines(
           {kHeader, R"({"frame":0,"dt":0,"events":[{"pointer":"down","x":1}]})", R"({"end":1})"}),
       "line 2: a pointer event needs"},
      {Lines({kHeader, R"({"frame":0,"dt":0,"events":[{"mouse":1}]})", R"({"end":1})"}),
       "line 2: an event is none of"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(InputRecording::Parse(c.text, error)) << c.text;
    // The refusal alone is not enough; the message must also name the right line and reason.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
  }
}

}  // namespace
}  // namespace engine
