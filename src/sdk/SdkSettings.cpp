/*
 * Turns a JSON text into settings through a table of closures: Sections maps section and member
 * names to readers, each holding a reference to one field of a single SdkSettings object. Parse
 * walks the JSON and not the table, so an absent member keeps its default and a name without a
 * reader is an error. A reader stores a value only once it is accepted and otherwise returns the
 * end of a message, which ReadSection completes with the names. The inventory and login name
 * tables also serve the public lookups.
 */
#include "sdk/SdkSettings.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/JsonReader.h"

namespace {

using nlohmann::json;

// Reads one member into its field; answers what is wrong with the value, empty when it is fine.
using MemberReader = std::function<std::string(const json&)>;
using SectionReaders = std::map<std::string, MemberReader, std::less<>>;

// Stops at the first problem, leaving fields read before it already changed. For {"analytics":
// {"batchSize": 0}} the reader returns "must be a whole number from 1 to 10000", and the result is
// that text after "analytics"."batchSize".
std::string ReadSection(const json& section, std::string_view name, const SectionReaders& readers) {
  if (!section.is_object()) return fmt::format("\"{}\" must be an object", name);
  for (const auto& [key, value] : section.items()) {
    auto reader = readers.find(key);
    if (reader == readers.end()) return fmt::format("\"{}\" has no member \"{}\"", name, key);
    if (std::string problem = reader->second(value); !problem.empty())
      return fmt::format("\"{}\".\"{}\" {}", name, key, problem);
  }
  return "";
}

MemberReader Number(double& field, double min, double max) {
  return [&field, min, max](const json& value) -> std::string {
    if (!value.is_number()) return "must be a number";
    double number = value.get<double>();
    // Written as a negated range test so that a NaN, for which both comparisons are false, is
    // refused too.
    if (!(number >= min && number <= max)) return fmt::format("must be from {} to {}", min, max);
    field = number;
    return "";
  };
}

MemberReader WholeNumber(int& field, int min, int max) {
  return [&field, min, max](const json& value) -> std::string {
    // The range is checked on the 64-bit value, before the cast to int could cut it. A number
    // written as 50.0 is a floating-point value in JSON terms here and is refused.
    if (!value.is_number_integer() || value.get<int64_t>() < min || value.get<int64_t>() > max)
      return fmt::format("must be a whole number from {} to {}", min, max);
    field = static_cast<int>(value.get<int64_t>());
    return "";
  };
}

// With `nullable`, null and "" give the same result, an empty field; without it, null is refused
// like any other non-text.
MemberReader Text(std::string& field, bool nullable) {
  return [&field, nullable](const json& value) -> std::string {
    if (nullable && value.is_null()) {
      field.clear();
      return "";
    }
    if (!value.is_string()) return nullable ? "must be a text or null" : "must be a text";
    field = value.get<std::string>();
    return "";
  };
}

MemberReader Flag(bool& field) {
  return [&field](const json& value) -> std::string {
    if (!value.is_boolean()) return "must be true or false";
    field = value.get<bool>();
    return "";
  };
}

template <class E, size_t N>
MemberReader Choice(E& field, const std::array<std::pair<const char*, E>, N>& choices) {
  // The table is captured by copy but the field by reference, so only the field has to outlive the
  // reader.
  return [&field, choices](const json& value) -> std::string {
    std::string names;
    for (const auto& [name, choice] : choices) {
      // The type test comes first because get<std::string>() throws on a value that is not a
      // string. A number therefore matches no name and falls through to the message listing all of
      // them.
      if (value.is_string() && value.get<std::string>() == name) {
        field = choice;
        return "";
      }
      names += fmt::format("{}\"{}\"", names.empty() ? "" : ", ", name);
    }
    return "must be one of " + names;
  };
}

constexpr double kMaxSeconds = 86400;

constexpr std::array<std::pair<const char*, SdkSettings::Inventory>, 3> kInventories{{
    {"ready", SdkSettings::Inventory::kReady},
    {"none", SdkSettings::Inventory::kNone},
    {"fail", SdkSettings::Inventory::kFail},
}};
constexpr std::array<std::pair<const char*, SdkSettings::LoginResult>, 3> kLoginResults{{
    {"success", SdkSettings::LoginResult::kSuccess},
    {"cancel", SdkSettings::LoginResult::kCancel},
    {"fail", SdkSettings::LoginResult::kFail},
}};
constexpr std::array<std::pair<const char*, SdkSettings::ReviewResult>, 2> kReviewResults{{
    {"shown", SdkSettings::ReviewResult::kShown},
    {"fail", SdkSettings::ReviewResult::kFail},
}};
constexpr std::array<std::pair<const char*, SdkSettings::WebviewResult>, 2> kWebviewResults{{
    {"finished", SdkSettings::WebviewResult::kFinished},
    {"error", SdkSettings::WebviewResult::kError},
}};

// Separate from Text because null and "" differ here: null empties the optional, while "" is
// stored as a status.
MemberReader AttributionStatus(std::optional<std::string>& field) {
  return [&field](const json& value) -> std::string {
    if (value.is_null()) {
      field.reset();
      return "";
    }
    if (!value.is_string()) return "must be a text or null (never answers)";
    field = value.get<std::string>();
    return "";
  };
}

// The readers point into `s`, so it must stay in place for as long as the returned map is used. A
// new setting needs an entry here, or Parse refuses it as unknown.
std::map<std::string, SectionReaders, std::less<>> Sections(SdkSettings& s) {
  return {
      {"ads",
       {{"rewarded", Choice(s.ads.rewarded, kInventories)},
        {"interstitial", Choice(s.ads.interstitial, kInventories)},
        {"loadSeconds", Number(s.ads.loadSeconds, 0, kMaxSeconds)},
        {"fillRate", Number(s.ads.fillRate, 0, 1)},
        {"revenue", Number(s.ads.revenue, 0, 1000)},
        {"network", Text(s.ads.network, false)},
        {"rewardedSeconds", Number(s.ads.rewardedSeconds, 0, kMaxSeconds)},
        {"skippableAfter", Number(s.ads.skippableAfter, 0, kMaxSeconds)}}},
      {"attribution",
       {{"status", AttributionStatus(s.attribution.status)},
        {"delaySeconds", Number(s.attribution.delaySeconds, 0, kMaxSeconds)}}},
      {"remoteSwitch",
       {{"url", Text(s.remoteSwitch.url, true)},
        {"timeoutSeconds", Number(s.remoteSwitch.timeoutSeconds, 0.001, 3600)}}},
      {"analytics",
       {{"uploadUrl", Text(s.analytics.uploadUrl, true)},
        {"batchSize", WholeNumber(s.analytics.batchSize, 1, 10000)}}},
      {"login",
       {{"result", Choice(s.login.result, kLoginResults)},
        {"delaySeconds", Number(s.login.delaySeconds, 0, kMaxSeconds)}}},
      {"review", {{"result", Choice(s.review.result, kReviewResults)}}},
      {"webview",
       {{"result", Choice(s.webview.result, kWebviewResults)},
        {"loadSeconds", Number(s.webview.loadSeconds, 0, kMaxSeconds)}}},
      {"push", {{"permission", Flag(s.push.permission)}}},
  };
}

}  // namespace

std::optional<SdkSettings> SdkSettings::Parse(std::string_view text, std::string& error) {
  auto root = engine::JsonReader::Parse<json>(text, error);
  if (!root) return std::nullopt;
  if (!root->is_object()) {
    error = "the settings must be a JSON object";
    return std::nullopt;
  }
  SdkSettings settings;
  // Bound to the local object, so a failure halfway discards the partly filled settings and the
  // caller gets none of them.
  auto sections = Sections(settings);
  for (const auto& [name, section] : root->items()) {
    auto readers = sections.find(name);
    if (readers == sections.end()) {
      error = fmt::format("no setting \"{}\"", name);
      return std::nullopt;
    }
    error = ReadSection(section, name, readers->second);
    if (!error.empty()) return std::nullopt;
  }
  return settings;
}

std::optional<SdkSettings::Inventory> SdkSettings::ParseInventory(std::string_view name) {
  for (const auto& [text, inventory] : kInventories)
    if (name == text) return inventory;
  return std::nullopt;
}

// Returns the name that ParseInventory accepts for the same value, or an empty text for a value
// outside the table.
const char* SdkSettings::InventoryName(Inventory inventory) {
  for (const auto& [text, choice] : kInventories)
    if (choice == inventory) return text;
  return "";
}

std::optional<SdkSettings::LoginResult> SdkSettings::ParseLoginResult(std::string_view name) {
  for (const auto& [text, result] : kLoginResults)
    if (name == text) return result;
  return std::nullopt;
}
