#pragma once

#include <string_view>

#include "core/controller/GameStatic.h"

// Game log lines by category; a category writes only while its bit is set in LogLevel.
class LogUtil {
 public:
  static constexpr int LogLevelInfo = 1;
  static constexpr int LogLevelWarning = 2;
  static constexpr int LogLevelError = 4;
  static constexpr int LogLevelBreak = 8;
  static constexpr int LogLevelAssert = 16;
  static inline GameStatic<int> LogLevel{31};

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
};
