#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/controller/LazySingleton.h"

// Build and operator settings that must not be literals in the code: the service configuration's
// decryption password, the test panel's unlock code, the network time server the statistics
// client calibrates against. Each has a default; an environment variable CHIPMERGE_<NAME> (upper
// case) or a command-line override replaces it.
class GameSettings : public LazySingleton<GameSettings> {
 public:
  static constexpr const char* kSdkConfigPassword = "sdk_config_password";
  static constexpr const char* kTestPanelCode = "test_panel_code";
  static constexpr const char* kTimeServerHost = "time_server_host";

  GameSettings();

  std::string Get(const std::string& name) const;
  void Override(const std::string& name, std::string value);

 private:
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> overrides_;
};
