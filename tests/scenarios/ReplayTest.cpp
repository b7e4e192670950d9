// A recorded session played back in another game ends where the first one did: the same board,
// score and stored player record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Driver.h"
#include "app/RecordedOptions.h"
#include "core/save/PrefsUtil.h"
#include "core/save/SaveManager.h"
#include "core/windows/UIManager.h"
#include "engine/base/Random.h"
#include "engine/platform/InputRecording.h"
#include "merge/MergeBoard.h"
#include "merge/UI_Game_Merge.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// The main test plays random swipes while the session is recorded to a file, then feeds that file
// to a second game and compares the two endings. Moves go through `Send` as driver commands, and
// helpers deal with the windows that would otherwise block the run: the game-over screen and the
// nine-box draw. The replay makes no choices of its own; it takes its options from the recording's
// header and runs the recorded number of frames. The other two tests cover that header alone:
// options survive the trip through JSON, and unusable ones are refused with a reason.
constexpr int kMoves = 300;
constexpr const char* kDirections[] = {"left", "right", "up", "down"};
// Runs parallel to `kDirections`, and one index picks from both: 2 is "up" here and {0, 1} there.
// Reordering one table alone would try one swipe and send another.
constexpr ChipCell kSteps[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr const char* kNewGameButton = "UI_GameOver/base/btnOpen";

// Where a game ended: its board, and the stored record after the quit path.
struct Ending {
  json board;
  std::string record;
};

Ending Finish(GameHarness& game) {
  // The board is copied while the session still runs; the record is read only after `Quit`, so
  // that it holds what quitting saves.
  Ending ending{game.session().State()["board"], {}};
  game.session().Quit();
  ending.record = PrefsUtil::GetString(SaveManager::saveKey, "");
  return ending;
}

json Send(GameHarness& game, const json& command) {
  // `Handle` needs somewhere to report a quit request. None of the commands sent here asks for
  // one, so the flag is dropped.
  bool quit = false;
  return Driver(game.session()).Handle(command, quit);
}

// Three keys open the nine-box draw over the board: the player opens a box with each key and,
// the keys out, leaves with no thanks (the third box is gold without pack B: it shows a second
// later).
void PlayOutDrawBox(GameHarness& game) {
  const std::string draw = "UI_DrawBox/Panel/";
  // Called after every move, so the usual case is that no draw is open and no time passes.
  if (!game.IsActive("UI_DrawBox")) return;
  game.Advance(2);
  for (int box = 1; box <= 3; ++box)
    Send(game, {{"cmd", "tap"}, {"path", draw + "Boxes/Box" + std::to_string(box)}});
  game.Advance(1.5);
  Send(game, {{"cmd", "tap"}, {"path", draw + "NothanksButton"}});
  game.Advance(1);
}

UI_Game_Merge* OpenGame(GameHarness& game) {
  // Waits at most 1,200 frames and stops on the first one with the window loaded. If it never
  // loads, the caller's null check ends the test.
  for (int i = 0; i < 60 * 20 && !UIManager::Instance().IsLoaded("UI_Game_Merge"); ++i)
    game.Frames(1);
  return dynamic_cast<UI_Game_Merge*>(UIManager::Instance().GetLoadedWindow("UI_Game_Merge"));
}

// A random swipe that merges when one of a few random tries does, so that the run goes on.
json PickSwipeCommand(const MergeBoard& board, engine::Random& random) {
  // This first pick is the fallback: if none of the 20 tries merges, it is sent as it is, even if
  // the board refuses it.
  int col = random.Range(0, 5), row = random.Range(0, 5), dir = random.Range(0, 4);
  for (int tries = 0; tries < 20; ++tries) {
    int c = random.Range(0, 5), r = random.Range(0, 5), d = random.Range(0, 4);
    // The try runs on a copy with its own generator, so neither the real board nor the game's
    // random sequence is touched by looking ahead.
    MergeBoard trial = board;
    engine::Random draws(static_cast<uint64_t>(tries));
    if (!trial.SwapChips({c, r}, kSteps[d].x, kSteps[d].y, draws, true).merges.empty()) {
      col = c, row = r, dir = d;
      break;
    }
  }
  return {{"cmd", "swipe"}, {"col", col}, {"row", row}, {"dir", kDirections[dir]}};
}

TEST(ReplayTest, ARecordedSessionOfRandomSwipesReplaysToTheSameBoardScoreAndRecord) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "session.jsonl";
  GameOptions recording_options = GameHarness::Defaults();
  recording_options.record_file = file;
  Ending recorded;
  int played = 0;
  {
    // The inner scope destroys this game before the recording is read and the second game is
    // built; both use process-wide singletons such as `UIManager`, so they must not overlap.
    GameHarness game(recording_options);
    UI_Game_Merge* window = OpenGame(game);
    ASSERT_NE(window, nullptr);
    // Chooses the swipes only and is separate from the game's own seed. A fixed seed gives the
    // same choices on each run.
    engine::Random random(11);
    for (int move = 0; move < kMoves; ++move) {
      // A refused swipe is not a failure, it just isn't counted; more than 150 of the 300 have to
      // be accepted.
      if (Send(game, PickSwipeCommand(window->board(), random))["ok"] == true) ++played;
      game.Advance(0.25);
      // A finished board takes no more useful swipes, so a new game is started and the session
      // goes on within the same recording.
      if (game.session().FindNode(kNewGameButton)) {
        Send(game, {{"cmd", "tap"}, {"path", kNewGameButton}});
        game.Advance(1);
      }
      PlayOutDrawBox(game);
    }
    recorded = Finish(game);
  }
  EXPECT_GT(played, kMoves / 2) << "most swipes are moves";
  EXPECT_GT(recorded.board["score"].get<int>(), 0);
  // Two empty records would compare equal at the end and prove nothing.
  ASSERT_FALSE(recorded.record.empty());

  std::string error;
  auto recording = engine::InputRecording::Read(file, error);
  ASSERT_TRUE(recording) << error;
  auto options = RecordedOptions::FromJson(recording->options(), error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(RecordedOptions::StartedOnFreshStore(recording->options()));
  // The recording is moved from here, so its options have to be read above and its frame count is
  // taken through `options->replay` below.
  options->replay = std::make_shared<const engine::InputRecording>(std::move(*recording));
  GameHarness replay(*options);
  // The count has to match the recording: stopping early would leave out late input, and running
  // on would give the game time the first one never had.
  replay.Frames(static_cast<int>(options->replay->frameCount()));
  Ending replayed = Finish(replay);
  EXPECT_EQ(replayed.board["levels"], recorded.board["levels"]);
  EXPECT_EQ(replayed.board["score"], recorded.board["score"]);
  EXPECT_EQ(replayed.board["life"], recorded.board["life"]);
  EXPECT_EQ(replayed.record, recorded.record);
}

TEST(ReplayTest, TheHeaderKeepsEveryOptionThatStartsTheGame) {
  GameOptions options;
  // This is 9223372036854775813, too large for a signed 64-bit integer, and a double would round
  // the final 5 away. Only an unsigned 64-bit path brings it back intact.
  options.seed = (uint64_t{1} << 63) + 5;
  options.now = engine::DateTime::FromFields(2028, 2, 29, 23, 59, 30);
  options.width = 720;
  options.height = 1280;
  options.language = "pt-BR";
  options.country = "BR";
  options.android_version = 29;
  options.notch = true;
  options.settings = {{"AdInterval", "30"}};
  options.sdk.ads.rewarded = SdkSettings::Inventory::kFail;
  options.sdk.ads.fillRate = 0.5;
  // An absent status has to come back absent, not as some default value.
  options.sdk.attribution.status.reset();
  options.sdk.remoteSwitch.url = "http://127.0.0.1:9/s?bi={0}";
  options.sdk.analytics.batchSize = 7;
  options.sdk.login.result = SdkSettings::LoginResult::kCancel;
  options.sdk.review.result = SdkSettings::ReviewResult::kFail;
  options.sdk.webview.result = SdkSettings::WebviewResult::kError;
  options.sdk.push.permission = false;

  // Going through text, as a file would, tests what survives parsing and not just the in-memory
  // object. The `false` is the fresh-store flag, read back by the last check.
  const json header = json::parse(RecordedOptions::ToJson(options, false).dump());
  std::string error;
  auto read = RecordedOptions::FromJson(header, error);
  ASSERT_TRUE(read) << error;
  EXPECT_TRUE(read->headless);
  EXPECT_EQ(read->seed, options.seed);
  EXPECT_EQ(read->now->ToIso(), "2028-02-29T23:59:30");
  EXPECT_EQ(read->width, 720);
  EXPECT_EQ(read->height, 1280);
  EXPECT_EQ(read->language, "pt-BR");
  EXPECT_EQ(read->country, "BR");
  EXPECT_EQ(read->android_version, 29);
  EXPECT_TRUE(read->notch);
  EXPECT_EQ(read->settings, options.settings);
  EXPECT_EQ(read->sdk.ads.rewarded, SdkSettings::Inventory::kFail);
  EXPECT_EQ(read->sdk.ads.fillRate, 0.5);
  EXPECT_FALSE(read->sdk.attribution.status);
  EXPECT_EQ(read->sdk.remoteSwitch.url, options.sdk.remoteSwitch.url);
  EXPECT_EQ(read->sdk.analytics.batchSize, 7);
  EXPECT_EQ(read->sdk.login.result, SdkSettings::LoginResult::kCancel);
  EXPECT_EQ(read->sdk.review.result, SdkSettings::ReviewResult::kFail);
  EXPECT_EQ(read->sdk.webview.result, SdkSettings::WebviewResult::kError);
  EXPECT_FALSE(read->sdk.push.permission);
  EXPECT_FALSE(RecordedOptions::StartedOnFreshStore(header));
}

TEST(ReplayTest, AHeaderWhoseOptionsCannotStartAGameIsRefusedSayingWhy) {
  const json good = RecordedOptions::ToJson(GameHarness::Defaults(), true);
  struct Case {
    const char* member;
    json value;
    const char* error;
  };
  const Case cases[] = {
      {"seed", -1, "\"seed\" is missing or of the wrong kind"},
      {"start", "2027-13-01T00:00:00", "\"start\" is not a date-time"},
      {"width", 8193, "resolution 8193x960 is not one"},
      {"settings", json::array(), "\"settings\" is not an object"},
      {"sdk", {{"ads", {{"fillRate", 2}}}}, "\"sdk\": \"ads\".\"fillRate\" must be from 0 to 1"},
  };
  for (const Case& c : cases) {
    // Each case starts from the good header again, so exactly one member is bad and the error can
    // only be about that one. The width case, for instance, keeps the default height, hence
    // 8193x960.
    json header = good;
    header[c.member] = c.value;
    std::string error;
    EXPECT_FALSE(RecordedOptions::FromJson(header, error)) << c.member;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.member << ": " << error;
  }
}

}  // namespace
