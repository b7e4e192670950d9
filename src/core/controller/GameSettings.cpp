/*
 * Looks a setting up among the overrides, then the environment, then the defaults; an unknown name
 * gives an empty string.
 */
#include "core/controller/GameSettings.h"

#include <cctype>
#include <cstdlib>

GameSettings::GameSettings()
    : defaults_{{kSdkConfigPassword, "kdorupsn48157396"},
                {kTestPanelCode, "cmg"},
                {kTimeServerHost, "pool.ntp.org"}} {}

std::string GameSettings::Get(const std::string& name) const {
  if (auto it = overrides_.find(name); it != overrides_.end()) return it->second;
  // For time_server_host this builds CHIPMERGE_TIME_SERVER_HOST. A variable that is set but empty
  // still replaces the default.
  std::string env_name = "CHIPMERGE_";
  for (char c : name) env_name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (const char* env = std::getenv(env_name.c_str())) return env;
  auto it = defaults_.find(name);
  return it == defaults_.end() ? std::string() : it->second;
}

void GameSettings::Override(const std::string& name, std::string value) {
  overrides_[name] = std::move(value);
}
