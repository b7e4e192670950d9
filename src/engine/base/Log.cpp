/*
 * Sends each accepted line to the console, then to the sinks, then into a bounded in-memory list.
 * All of it works on one shared state object, created on first use.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <map>

namespace engine {

namespace {

constexpr size_t kKeptLines = 5000;

struct LogState {
  std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("engine");
  bool console_enabled = true;
  LogLevel minimum = LogLevel::kDebug;
  std::deque<LogLine> kept;
  // Never reset, not even by ClearKeptLines, so an index a caller remembers stays meaningful.
  int64_t next_index = 0;
  std::map<int, Log::Sink> sinks;
  int next_sink_id = 1;
};

LogState& State() {
  // Built once, on the first call, so logging also works during static initialization; spdlog
  // refuses a second logger of the same name.
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::kDebug:
      return spdlog::level::debug;
    case LogLevel::kInfo:
      return spdlog::level::info;
    case LogLevel::kWarning:
      return spdlog::level::warn;
    case LogLevel::kError:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string text) {
  LogState& s = State();
  if (level < s.minimum) return;
  if (s.console_enabled) {
    // spdlog loggers start at info level, which would drop debug lines.
    s.console->set_level(spdlog::level::debug);
    // The text is passed as an argument, so braces in it are not read as format fields.
    s.console->log(ToSpdlog(level), "{}", text);
  }
  LogLine line{s.next_index++, level, std::move(text)};
  // Sinks run in the order they were added and before the line is moved into the kept list.
  for (auto& [id, sink] : s.sinks) sink(line);
  s.kept.push_back(std::move(line));
  if (s.kept.size() > kKeptLines) s.kept.pop_front();
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  s.sinks[s.next_sink_id] = std::move(sink);
  return s.next_sink_id++;
}

void Log::RemoveSink(int id) {
  State().sinks.erase(id);
}

// Returns copies, oldest first; passing the last seen index plus one gives only newer lines.
std::vector<LogLine> Log::LinesSince(int64_t since) {
  std::vector<LogLine> out;
  for (const LogLine& line : State().kept)
    if (line.index >= since) out.push_back(line);
  return out;
}

void Log::ClearKeptLines() {
  State().kept.clear();
}

void Log::SetConsoleEnabled(bool enabled) {
  State().console_enabled = enabled;
}

void Log::SetMinimumLevel(LogLevel level) {
  State().minimum = level;
}

}  // namespace engine
