/*
 * Gives the language tests an engine without a display, a private asset root and preferences file,
 * and helpers to write language assets and to read back logged errors. A test writes its assets,
 * calls one of the StartWith methods and then uses the shared managers. Process-wide state, namely
 * the shared instances, the device settings and console logging, is put back in TearDown, so a
 * derived SetUp must call the base one first.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/controller/SharedInstances.h"
#include "core/save/PrefsUtil.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/AndroidBridge.h"
#include "support/TempDir.h"

// One language of a small asset written by a test: its list entry and its texts file (when
// `texts` is set) with (key name, key number, text) entries in that order.
struct FixtureLanguage {
  std::string name;
  int number = 0;
  std::string file;
  // Unset means that no file is written, which tests a missing file; an empty vector still writes
  // a file with no entries.
  std::optional<std::vector<std::tuple<std::string, int, std::string>>> texts;
};

// A headless engine over either a temporary asset root holding a small language asset or the
// shipped assets, with a fresh preferences store and a configurable device region.
class LanguageTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_device_ = AndroidBridge::Instance().device();
    engine::Log::SetConsoleEnabled(false);
  }

  void TearDown() override {
    // The shared instances go while the engine still exists, and the engine goes before the device
    // settings are restored.
    SharedInstances::ResetAll();
    engine_.reset();
    AndroidBridge::Instance().Configure(saved_device_);
    engine::Log::SetConsoleEnabled(true);
  }

  void StartWithFixtureAssets() { StartEngine({dir_.path() / "assets"}); }
  void StartWithShippedAssets() { StartEngine(engine::Resources::DefaultRoots()); }

  void StartEngine(std::vector<std::filesystem::path> roots) {
    engine::EngineOptions options;
    options.asset_roots = std::move(roots);
    engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessPlatform>(),
                                               std::move(options));
    AttachStore();
  }

  // Opens the same file each time, so a call after SharedInstances::ResetAll acts as the next
  // start of the game with the saved preferences.
  void AttachStore() {
    PrefsUtil::AttachStore(engine::KeyValueStore::Open(dir_.path() / "prefs.db"));
  }

  void SetDeviceRegion(const std::string& region) {
    // Works on a copy of the current settings, so everything but the country stays as it was.
    AndroidBridge::Device device = AndroidBridge::Instance().device();
    device.localeCountry = region;
    AndroidBridge::Instance().Configure(device);
  }

  // Writes "Language/LanguageData" and each language's texts file below the fixture root.
  void WriteLanguages(const std::vector<FixtureLanguage>& languages) const {
    // The order of the list matters: its first language is the fallback for a number that is not
    // listed.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const FixtureLanguage& language : languages) {
      list.push_back({{"languageTypeName", language.name},
                      {"languageTypeEnum", language.number},
                      {"file", language.file}});
      if (language.texts) WriteTexts(language.file, *language.texts);
    }
    WriteAsset("Language/LanguageData.json", nlohmann::ordered_json{{"language", list}}.dump());
  }

  void WriteTexts(const std::string& file,
                  const std::vector<std::tuple<std::string, int, std::string>>& texts) const {
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const auto& [name, number, value] : texts)
      values.push_back({{"languageEnumName", name}, {"languageEnum", number}, {"value", value}});
    // Asset paths in the language list carry no extension, so it is added here.
    WriteAsset(file + ".json", nlohmann::ordered_json{{"allValue", values}}.dump());
  }

  void WriteAsset(const std::string& relative, const std::string& content) const {
    // The "assets" folder must match the root passed in StartWithFixtureAssets.
    dir_.Write("assets/" + relative, content);
  }

  // Returns the index that the next line will get: if the newest line is 41, the mark is 42, and
  // LinesSince(42) leaves out what was logged before.
  static int64_t LogMark() {
    std::vector<engine::LogLine> lines = engine::Log::LinesSince(0);
    return lines.empty() ? 0 : lines.back().index + 1;
  }

  static std::vector<std::string> ErrorsSince(int64_t mark) {
    std::vector<std::string> errors;
    for (const engine::LogLine& line : engine::Log::LinesSince(mark))
      if (line.level == engine::LogLevel::kError) errors.push_back(line.text);
    return errors;
  }

  // Compares whole lines, so a part of a message does not match.
  static bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
      if (line == text) return true;
    return false;
  }

  TempDir dir_;
  std::unique_ptr<engine::Engine> engine_;

 private:
  AndroidBridge::Device saved_device_;
};
