/*
 * Text goes to the engine log as the argument of "{}", so braces inside it are never parsed as a
 * format.
 */
#include "core/runtime/LogUtil.h"

#include "engine/base/Log.h"

void LogUtil::Info(std::string_view text) {
  if (LogLevel & LogLevelInfo) engine::Log::Info("{}", text);
}

void LogUtil::Warning(std::string_view text) {
  if (LogLevel & LogLevelWarning) engine::Log::Warning("{}", text);
}

void LogUtil::Error(std::string_view text) {
  if (LogLevel & LogLevelError) engine::Log::Error("{}", text);
}
