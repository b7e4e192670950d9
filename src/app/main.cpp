#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace {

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
  session.Quit();
  return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  GameOptions options;
  bool driver = false;
  bool draw = false;
  std::string resolution, now, data_dir, sdk_settings, screenshot;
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
  cli.add_option("--setting", settings, "name=value override of a game setting");
  CLI11_PARSE(cli, argc, argv);

  if (driver && !options.headless) {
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
  if (*seed_option) options.seed = seed;
  options.data_dir = data_dir;

  auto session = GameSession::Start(options);
  if (!session) return 1;
  if (driver) {
    Driver(*session).Run(std::cin, std::cout);
    return 0;
  }
  if (options.headless) return RunHeadless(*session, frames, draw, screenshot);
  session->RunWindowed();
  return 0;
}
