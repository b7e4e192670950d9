/*
 * Turns a session's options into a JSON object for a recording and back again. ToJson writes the
 * members, and FromJson reads them through small readers that check presence and type before
 * converting, stopping at the first that fails. The member names must match in both directions,
 * and the sdk part must keep the shape SdkSettings::Parse takes, because reading hands it to that
 * parser. The fresh-store mark is read on its own, and FromJson does not ask for it.
 */
#include "app/RecordedOptions.h"

#include <fmt/format.h>

#include <cstdint>
#include <type_traits>

namespace {

using nlohmann::json;

const char* LoginResultName(SdkSettings::LoginResult result) {
  switch (result) {
    case SdkSettings::LoginResult::kSuccess:
      return "success";
    case SdkSettings::LoginResult::kCancel:
      return "cancel";
    case SdkSettings::LoginResult::kFail:
      return "fail";
  }
  // Reached only by a value outside the cases above, since each of them returns.
  return "success";
}

json SdkToJson(const SdkSettings& s) {
  // A status that is not set is written as null, so the member is present either way.
  const auto& attribution = s.attribution.status;
  return {
      {"ads",
       {{"rewarded", SdkSettings::InventoryName(s.ads.rewarded)},
        {"interstitial", SdkSettings::InventoryName(s.ads.interstitial)},
        {"loadSeconds", s.ads.loadSeconds},
        {"fillRate", s.ads.fillRate},
        {"revenue", s.ads.revenue},
        {"network", s.ads.network},
        {"rewardedSeconds", s.ads.rewardedSeconds},
        {"skippableAfter", s.ads.skippableAfter}}},
      {"attribution",
       {{"status", attribution ? json(*attribution) : json(nullptr)},
        {"delaySeconds", s.attribution.delaySeconds}}},
      {"remoteSwitch",
       {{"url", s.remoteSwitch.url}, {"timeoutSeconds", s.remoteSwitch.timeoutSeconds}}},
      {"analytics", {{"uploadUrl", s.analytics.uploadUrl}, {"batchSize", s.analytics.batchSize}}},
      {"login",
       {{"result", LoginResultName(s.login.result)}, {"delaySeconds", s.login.delaySeconds}}},
      {"review",
       {{"result", s.review.result == SdkSettings::ReviewResult::kShown ? "shown" : "fail"}}},
      {"webview",
       {{"result",
         s.webview.result == SdkSettings::WebviewResult::kFinished ? "finished" : "error"},
        {"loadSeconds", s.webview.loadSeconds}}},
      {"push", {{"permission", s.push.permission}}},
  };
}

// Reads one member into `out`; false with `error` when it is missing or of another kind.
template <class T>
bool ReadMember(const json& object, const char* name, T& out, std::string& error) {
  // The end check comes first so that the type tests, joined by &&, do not dereference a missing
  // member.
  auto member = object.find(name);
  bool fits = member != object.end();
  if constexpr (std::is_same_v<T, std::string>) fits = fits && member->is_string();
  if constexpr (std::is_same_v<T, bool>) fits = fits && member->is_boolean();
  // Compared as 64 bits before narrowing: 3000000000 is above INT32_MAX and is refused, not
  // wrapped into a negative int.
  if constexpr (std::is_same_v<T, int>)
    fits = fits && member->is_number_integer() && member->get<int64_t>() >= INT32_MIN &&
           member->get<int64_t>() <= INT32_MAX;
  // In parsed JSON a negative number or one with a fraction is not unsigned, so a seed of -1 or
  // 1.5 is refused.
  if constexpr (std::is_same_v<T, uint64_t>) fits = fits && member->is_number_unsigned();
  if (!fits) {
    error = fmt::format("the options' \"{}\" is missing or of the wrong kind", name);
    return false;
  }
  out = member->get<T>();
  return true;
}

// Entries read before a faulty one stay in options; FromJson drops its whole object on failure, so
// half-read settings do not get out.
bool ReadSettings(const json& value, GameOptions& options, std::string& error) {
  auto settings = value.find("settings");
  if (settings == value.end() || !settings->is_object()) {
    error = "the options' \"settings\" is not an object";
    return false;
  }
  for (const auto& [name, setting] : settings->items()) {
    if (!setting.is_string()) {
      error = fmt::format("the setting \"{}\" is not a text", name);
      return false;
    }
    options.settings[name] = setting.get<std::string>();
  }
  return true;
}

bool ReadStart(const json& value, GameOptions& options, std::string& error) {
  std::string start;
  if (!ReadMember(value, "start", start, error)) return false;
  options.now = engine::DateTime::ParseIso(start);
  if (!options.now) error = "the options' \"start\" is not a date-time YYYY-MM-DDTHH:MM:SS";
  return options.now.has_value();
}

bool ReadSdk(const json& value, GameOptions& options, std::string& error) {
  auto sdk = value.find("sdk");
  if (sdk == value.end()) {
    error = "the options have no \"sdk\"";
    return false;
  }
  // The object goes back to text because that is what the parser is given; its reason is kept
  // behind a prefix that names the member.
  std::string sdk_error;
  auto parsed = SdkSettings::Parse(sdk->dump(), sdk_error);
  if (!parsed) {
    error = "the options' \"sdk\": " + sdk_error;
    return false;
  }
  options.sdk = std::move(*parsed);
  return true;
}

}  // namespace

json RecordedOptions::ToJson(const GameOptions& options, bool fresh_store) {
  return {{"seed", options.seed.value_or(0)},
          {"start", options.now ? options.now->ToIso() : std::string()},
          {"width", options.width},
          {"height", options.height},
          {"language", options.language},
          {"country", options.country},
          {"androidVersion", options.android_version},
          {"notch", options.notch},
          {"settings", options.settings},
          {"sdk", SdkToJson(options.sdk)},
          {"freshStore", fresh_store}};
}

std::optional<GameOptions> RecordedOptions::FromJson(const json& value, std::string& error) {
  GameOptions options;
  options.headless = true;
  // Read into a plain integer because ReadMember picks its type test by the exact type of out, and
  // options.seed is an optional.
  uint64_t seed = 0;
  bool read = value.is_object() && ReadMember(value, "seed", seed, error) &&
              ReadStart(value, options, error) &&
              ReadMember(value, "width", options.width, error) &&
              ReadMember(value, "height", options.height, error) &&
              ReadMember(value, "language", options.language, error) &&
              ReadMember(value, "country", options.country, error) &&
              ReadMember(value, "androidVersion", options.android_version, error) &&
              ReadMember(value, "notch", options.notch, error) &&
              ReadSettings(value, options, error) && ReadSdk(value, options, error);
  if (!read) {
    // Each reader fills error before it fails, so an empty one means value was not an object. This
    // relies on the caller passing in an empty string.
    if (error.empty()) error = "the options are not an object";
    return std::nullopt;
  }
  // ReadMember only proves that the two sizes fit an int, so the pair is checked here.
  if (!GameOptions::IsValidResolution(options.width, options.height)) {
    error = fmt::format("the options' resolution {}x{} is not one", options.width, options.height);
    return std::nullopt;
  }
  options.seed = seed;
  return options;
}

bool RecordedOptions::StartedOnFreshStore(const json& value) {
  // find gives end for a value that is not an object, and is_boolean guards get, which throws on
  // another type. A missing mark therefore reads as false.
  auto fresh = value.find("freshStore");
  return fresh != value.end() && fresh->is_boolean() && fresh->get<bool>();
}
