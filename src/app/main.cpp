/*
 * Starts the game from the command line. main collects the arguments into GameOptions, checks the
 * ones that need parsing, and for a replay swaps in the options stored in the recording. RunGame
 * then starts a session, plays the recording if there is one, and hands over to the driver, a
 * fixed number of headless frames or the window loop. The checks made here exit with 2 and
 * failures to start or to write a screenshot exit with 1, each with a message on standard error or
 * in the log.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "app/RecordedOptions.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/InputRecording.h"

namespace {

// Splits at the first '=', so a=b=c sets a to b=c and a= sets an empty text, while =b is refused.
// A name given twice keeps its last value. Pairs before a bad one are already stored, which is
// harmless because main then exits.
bool ParseSettings(const std::vector<std::string>& pairs, GameOptions& options) {
  for (const std::string& pair : pairs) {
    size_t eq = pair.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    options.settings[pair.substr(0, eq)] = pair.substr(eq + 1);
  }
  return true;
}

int RunHeadless(GameSession& session, int frames, bool draw, const std::string& screenshot) {
  session.Frames(frames);
  if (draw) session.engine().RenderFrame();
  bool written = screenshot.empty() || session.Screenshot(screenshot);
  if (!written) engine::Log::Error("chip merge: cannot write the screenshot {}", screenshot);
  // The quit path runs even when the screenshot failed, so the game still saves; only the exit
  // code tells of the failure.
  session.Quit();
  return written ? 0 : 1;
}

// A new, empty folder of its own under the system's temporary folder; empty when none can be made.
std::filesystem::path MakeFreshDataDir() {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "chipmerge-replay-XXXXXX");
  // mkdtemp replaces the X characters in place, so pattern holds the real folder name afterwards.
  // ec is tested first because a failed lookup would leave a pattern without the temporary folder
  // in front.
  if (ec || !mkdtemp(pattern.data())) return {};
  return pattern;
}

// The options of the recorded game, playing the recording back; otherwise false with the reason
// on standard error.
bool ReadReplay(const std::string& file, GameOptions& options) {
  std::string error;
  auto recording = engine::InputRecording::Read(file, error);
  if (!recording) {
    std::cerr << "--replay " << file << ": " << error << "\n";
    return false;
  }
  auto recorded = RecordedOptions::FromJson(recording->options(), error);
  if (!recorded) {
    std::cerr << "--replay " << file << ": line 1: " << error << "\n";
    return false;
  }
  if (!RecordedOptions::StartedOnFreshStore(recording->options()))
    engine::Log::Warning(
        "replay: the recording began on a store that was not new; the replay begins on a new "
        "one and may end elsewhere");
  // The assignment below replaces options as a whole, so the record file from the command line has
  // to be carried over first.
  recorded->record_file = options.record_file;
  // Moves the recording out, so its options must have been read before this line.
  recorded->replay = std::make_shared<const engine::InputRecording>(std::move(*recording));
  options = std::move(*recorded);
  return true;
}

// Frames takes an int, while a recording may hold more frames than that, so they are played in
// portions of at most kMaxFrames (5184000). For example, 12000000 frames run as 5184000, 5184000
// and 1632000. A count of zero runs nothing.
void PlayReplay(GameSession& session, int64_t frames) {
  for (int64_t left = frames; left > 0; left -= GameSession::kMaxFrames)
    session.Frames(static_cast<int>(std::min<int64_t>(left, GameSession::kMaxFrames)));
  engine::Log::Info("replay: played {} frames", frames);
}

// The session belongs to this function and is destroyed on return, before main removes a temporary
// data folder. A driver takes over straight after the replay, so it continues from the state where
// the recording ended.
int RunGame(const GameOptions& options, bool driver, int frames, bool draw,
            const std::string& screenshot) {
  auto session = GameSession::Start(options);
  if (!session) return 1;
  if (options.replay) PlayReplay(*session, options.replay->frameCount());
  if (driver) {
    Driver(*session).Run(std::cin, std::cout);
    return 0;
  }
  if (options.headless) return RunHeadless(*session, frames, draw, screenshot);
  session->RunWindowed();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  GameOptions options;
  bool driver = false;
  bool draw = false;
  std::string resolution, now, data_dir, sdk_settings, screenshot, record, replay;
  std::vector<std::string> settings;
  uint64_t seed = 0;
  int frames = 1;

  CLI::App cli{"Chip Merge"};
  cli.add_flag("--headless", options.headless, "Run without a window (virtual clock, no sound)");
  cli.add_flag("--driver", driver, "Headless automation: JSON commands on standard input");
  cli.add_option("--data-dir", data_dir, "Where the store and logs live");
  auto* seed_option = cli.add_option("--seed", seed, "Seed of every random draw");
  cli.add_option("--now", now, "Headless: local date-time at start, YYYY-MM-DDTHH:MM:SS");
  cli.add_option("--sdk-settings", sdk_settings, "Behaviour of the local service clients (JSON)")
      ->check(CLI::ExistingFile);
  cli.add_option("--language", options.language, "System language, e.g. en, pt-BR, hi-IN, fil");
  cli.add_option("--country", options.country, "System region, e.g. US");
  cli.add_option("--resolution", resolution, "Window or off-screen size WxH (default 540x960)");
  cli.add_option("--frames", frames, "Headless without --driver: frames to run (default 1)")
      ->check(CLI::PositiveNumber);
  cli.add_option("--screenshot", screenshot, "Headless without --driver: PNG of the last frame");
  cli.add_flag("--draw", draw,
               "Headless without --driver: draw the last frame off-screen, in memory only");
  cli.add_option("--android-version", options.android_version,
                 "Android version the device reports");
  cli.add_flag("--notch", options.notch, "The device reports a notch");
  auto* setting_option =
      cli.add_option("--setting", settings, "name=value override of a game setting");
  cli.add_option("--record", record, "Write every frame's time and input to FILE, to replay");
  auto* replay_option = cli.add_option(
      "--replay", replay, "Play a recording back headless (the game's options come from it)");
  // These values come from the recording, and ReadReplay would overwrite them without a word, so
  // giving both is an error. get_option throws for an unknown name, so the loop must stay below
  // the options it lists.
  for (const char* name : {"--seed", "--now", "--sdk-settings", "--language", "--country",
                           "--resolution", "--android-version", "--notch"})
    replay_option->excludes(cli.get_option(name));
  replay_option->excludes(setting_option);
  CLI11_PARSE(cli, argc, argv);

  // A replay needs no --headless here because the options read from a recording are always
  // headless.
  if (driver && !options.headless && replay.empty()) {
    std::cerr << "--driver needs --headless\n";
    return 2;
  }
  std::string resolution_error;
  if (!resolution.empty() &&
      !GameOptions::ParseResolution(resolution, options.width, options.height, resolution_error)) {
    std::cerr << "--resolution \"" << resolution << "\": " << resolution_error << "\n";
    return 2;
  }
  if (!now.empty()) {
    options.now = engine::DateTime::ParseIso(now);
    if (!options.now) {
      std::cerr << "--now: expected YYYY-MM-DDTHH:MM:SS with a year from "
                << engine::DateTime::kMinIsoYear << " to " << engine::DateTime::kMaxIsoYear
                << ", got \"" << now << "\"\n";
      return 2;
    }
  }
  if (!ParseSettings(settings, options)) {
    std::cerr << "--setting: expected name=value\n";
    return 2;
  }
  std::string sdk_error;
  if (!sdk_settings.empty() && !options.ReadSdkSettings(sdk_settings, sdk_error)) {
    std::cerr << "--sdk-settings " << sdk_settings << ": " << sdk_error << "\n";
    return 2;
  }
  // Tests whether the option was given, not its value, so --seed 0 counts as a chosen seed and no
  // --seed leaves it unset.
  if (*seed_option) options.seed = seed;
  options.data_dir = data_dir;
  options.record_file = record;
  bool replaying = !replay.empty();
  if (replaying) {
    if (!ReadReplay(replay, options)) return 2;
    // Set after ReadReplay, which has replaced options and with it the folder assigned above.
    options.data_dir = data_dir.empty() ? MakeFreshDataDir() : std::filesystem::path(data_dir);
    if (options.data_dir.empty()) {
      std::cerr << "--replay: cannot make a temporary data directory\n";
      return 1;
    }
  }

  // A replay asks for no further frames, so a screenshot shows the state at the recording's last
  // frame.
  int status = RunGame(options, driver, replaying ? 0 : frames, draw, screenshot);
  // Only a folder made here is removed; one named with --data-dir is kept. A failed removal does
  // not change the exit status.
  if (replaying && data_dir.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(options.data_dir, ec);
  }
  return status;
}
