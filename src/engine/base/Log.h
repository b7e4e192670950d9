#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { kDebug, kInfo, kWarning, kError };

struct LogLine {
  int64_t index = 0;
  LogLevel level = LogLevel::kInfo;
  std::string text;
};

// The process-wide log: lines go to standard error (through spdlog) and to every registered sink.
// The last lines are kept in memory so tools and tests can read what was logged.
class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  template <class... A>
  static void Debug(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::kDebug, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::kInfo, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::kWarning, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::kError, fmt::format(f, std::forward<A>(a)...));
  }

  static void Write(LogLevel level, std::string text);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // Kept lines with an index at or above `since`.
  static std::vector<LogLine> LinesSince(int64_t since);
  static void ClearKeptLines();
  // Silences standard error output (tests that expect errors keep their output readable).
  static void SetConsoleEnabled(bool enabled);
  static void SetMinimumLevel(LogLevel level);
};

}  // namespace engine
