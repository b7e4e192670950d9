// The automation driver: a whole headless game started in-process and fed the input as driver
// lines, through the driver's own loop, then ended by its quit path.
//
// Input: driver lines. Time steps are capped so that one input stays quick: an "advance" or
// "frames" within the driver's accepted range is shortened to at most kMaxStepSeconds, and the
// whole input runs at most kMaxInputSeconds of game time (a step beyond the accepted range is
// passed on untouched, for the driver to refuse). Screenshots are written into the scratch folder.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "app/Driver.h"
#include "app/GameSession.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"

namespace {

using nlohmann::json;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kMaxStepSeconds = 2.0;
constexpr double kMaxInputSeconds = 10.0;
// Longer lines are not parsed here: those that may name a step or a screenshot are dropped.
constexpr size_t kMaxVettedLine = 1024;

// Also true for any escape, which could spell a command name.
bool MayNameCappedCommand(std::string_view line) {
  for (std::string_view word : {"advance", "frames", "screenshot", "\\u"})
    if (line.find(word) != std::string_view::npos) return true;
  return false;
}

// Shortens the steps of a line to what is left of the input's time.
class StepCap {
 public:
  // The line to hand to the driver; empty to drop it.
  std::string Apply(const std::string& line) {
    if (line.size() > kMaxVettedLine) return MayNameCappedCommand(line) ? "" : line;
    json command = json::parse(line, nullptr, false);
    if (!command.is_object()) return line;
    auto cmd = command.find("cmd");
    if (cmd == command.end() || !cmd->is_string()) return line;
    if (*cmd == "advance") {
      CapSeconds(command, "seconds", 1.0, GameSession::kMaxAdvanceSeconds);
    } else if (*cmd == "frames") {
      CapSeconds(command, "n", kFrameSeconds, GameSession::kMaxFrames);
    } else if (*cmd == "screenshot" && command.contains("file")) {
      command["file"] = (fuzz::ScratchDir() / "screenshot.png").string();
    } else {
      return line;  // every other command reaches the driver byte for byte
    }
    return command.dump(-1, ' ', false, json::error_handler_t::replace);
  }

 private:
  // `accepted`: the most units the driver runs; above it the value is left for it to refuse.
  void CapSeconds(json& command, const char* key, double seconds_per_unit, double accepted) {
    auto value = command.find(key);
    if (value == command.end() || !value->is_number()) return;
    double units = value->get<double>();
    if (!(units >= 0) || units > accepted) return;
    double seconds = std::min({units * seconds_per_unit, kMaxStepSeconds, left_});
    left_ -= seconds;
    double capped = seconds / seconds_per_unit;
    *value = value->is_number_integer() || value->is_number_unsigned()
                 ? json(static_cast<int64_t>(capped))
                 : json(capped);
  }

  double left_ = kMaxInputSeconds;
};

std::string CappedLines(std::string_view input) {
  std::istringstream lines{std::string(input)};
  std::string line, out;
  StepCap cap;
  while (std::getline(lines, line)) {
    out += cap.Apply(line);
    out += '\n';
  }
  return out;
}

GameOptions SessionOptions() {
  GameOptions options;
  options.headless = true;
  options.data_dir = fuzz::ScratchDir() / "data";
  options.seed = 1;
  options.now = engine::DateTime::FromFields(2027, 1, 1, 9, 0, 0);
  options.language = "en";
  options.country = "US";
  options.width = 270;
  options.height = 480;
  return options;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(CappedLines(fuzz::AsText(data, size)));
  std::ostringstream out;
  GameOptions options = SessionOptions();
  std::error_code error;
  std::filesystem::remove_all(options.data_dir, error);
  engine::Log::ClearKeptLines();
  auto session = GameSession::Start(options);
  if (!session) return 0;
  Driver(*session).Run(in, out);
  return 0;
}
