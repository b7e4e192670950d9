#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace engine::test {

// Collects warnings and errors logged while it exists and keeps them off the console.
class LogCapture {
 public:
  LogCapture()
      : sink_(Log::AddSink([this](const LogLine& line) {
          if (line.level >= LogLevel::kWarning) lines_.push_back(line.text);
        })) {
    Log::SetConsoleEnabled(false);
  }
  ~LogCapture() {
    Log::RemoveSink(sink_);
    Log::SetConsoleEnabled(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  // How many kept lines contain `text`.
  int Count(std::string_view text) const {
    int n = 0;
    for (const std::string& line : lines_) n += line.find(text) != std::string::npos;
    return n;
  }

 private:
  std::vector<std::string> lines_;
  int sink_;
};

}  // namespace engine::test
