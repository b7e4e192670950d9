/*
 * Loads the service configuration, a JSON text stored encrypted with AES in ECB mode and then
 * written as Base64. The constructor calls Load, which reads the resource, undoes both layers
 * through Decrypt, parses the result and lets Fill copy it into one struct per service. A step
 * that fails logs its reason and returns before any section is filled or isLoad is set. Readers
 * therefore meet default values, not an exception, when the file is unusable.
 */
#include "monetisation/SdkConfig.h"

#include "core/controller/GameSettings.h"
#include "core/runtime/LogUtil.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/AesEcbCipher.h"
#include "engine/base/Base64.h"
#include "engine/base/JsonReader.h"

namespace {

using nlohmann::json;

// A member read as text, as the JSON reader does: absent or null members give "".
std::string Text(const json& object, const char* key) {
  if (!object.is_object()) return "";
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return "";
  // Values that are not strings keep their JSON spelling: the number 12 becomes "12" and true
  // becomes "true".
  return it->is_string() ? it->get<std::string>() : it->dump();
}

// The result points into `root`, so it holds only while that document is unchanged. It is null
// when "libs" is missing or no object, or when it lacks the section.
const json* Section(const json& root, const char* name) {
  auto libs = root.find("libs");
  if (libs == root.end() || !libs->is_object()) return nullptr;
  auto it = libs->find(name);
  return it == libs->end() ? nullptr : &*it;
}

std::map<std::string, std::string> TextMembers(const json& object, const char* key) {
  std::map<std::string, std::string> out;
  auto it = object.find(key);
  if (it == object.end() || !it->is_object()) return out;
  for (const auto& [name, value] : it->items())
    out[name] = value.is_string() ? value.get<std::string>() : value.dump();
  return out;
}

}  // namespace

SdkConfig::SdkConfig() {
  Load();
}

// Undoes Encrypt in reverse order: Base64 first, then the cipher. `plain` is written only on
// success and `error` only on failure.
bool SdkConfig::Decrypt(const std::string& encrypted, const std::string& password,
                        std::string& plain, std::string& error) {
  auto bytes = engine::Base64::Decode(encrypted);
  if (!bytes) {
    error = "not valid Base64";
    return false;
  }
  auto decrypted = engine::AesEcbCipher::Decrypt(*bytes, password);
  if (!decrypted) {
    // The length is looked at only after a failure, to choose the message. A 15-byte password is
    // blamed for its length; with 16 bytes the password does not match or the data is damaged.
    error = password.size() == 16 ? "does not decrypt with the configured password"
                                  : "the password must be 16 bytes";
    return false;
  }
  plain = std::move(*decrypted);
  return true;
}

bool SdkConfig::Encrypt(const std::string& plain, const std::string& password,
                        std::string& encrypted, std::string& error) {
  auto cipher = engine::AesEcbCipher::Encrypt(plain, password);
  if (!cipher) {
    error = "the password must be 16 bytes";
    return false;
  }
  // The cipher's bytes are not text, so Base64 makes them fit the text resource that Load reads.
  encrypted = engine::Base64::Encode(*cipher);
  return true;
}

void SdkConfig::Load() {
  std::string path = kConfigPath;
  auto raw = engine::Engine::Current().resources().LoadText(path);
  // A missing file and an empty one end the same way, with one message.
  if (!raw || raw->empty()) {
    LogUtil::Error("没找到文件" + path);
    return;
  }
  std::string plain, error;
  if (!Decrypt(*raw, GameSettings::Instance().Get(GameSettings::kSdkConfigPassword), plain,
               error)) {
    LogUtil::Error("SDK configuration " + path + ": " + error);
    return;
  }
  std::string parse_error;
  auto parsed = engine::JsonReader::Parse<json>(plain, parse_error);
  // Valid JSON that is no object, such as [1], is refused too, because Fill looks members up by
  // name. The parser's reason is added only when parsing itself failed.
  if (!parsed || !parsed->is_object()) {
    LogUtil::Error("SDK configuration " + path + ": the decrypted text is not a JSON object" +
                   (parsed ? "" : " (" + parse_error + ")"));
    return;
  }
  // Nothing is kept until every check has passed. Fill reads `node`, so it must come after the
  // move, and isLoad is set last, when the sections are complete.
  text = std::move(plain);
  node = std::move(*parsed);
  Fill();
  isLoad = true;
}

void SdkConfig::Fill() {
  // Values are matched to members by position, so they must follow the struct's declared order;
  // all are strings, and a swapped pair would still compile. Without "Language_game_name" the
  // empty object stands in and the name becomes "".
  basic = {
      Text(node, "version"),         Text(node, "bi_name"),
      Text(node, "platform"),        Text(node.value("Language_game_name", json::object()), "Us"),
      Text(node, "package_name"),    Text(node, "email"),
      Text(node, "oneSignal_AppID"), Text(node, "abTestServer")};
  // The leading true marks a section as found in the file. A section that is absent leaves its
  // struct untouched.
  if (const json* s = Section(node, "data_eye"))
    dataEye = {true, Text(*s, "app_id"), Text(*s, "server_url"), {}};
  if (const json* s = Section(node, "adjust"))
    adjust = {true, Text(*s, "app_id"), TextMembers(*s, "events")};
  // Here the order matters most: several neighbours are ad unit ids, and exchanging two would load
  // one kind of ad with another's id.
  if (const json* s = Section(node, "max"))
    max = {true,
           Text(*s, "sdk_key"),
           Text(*s, "admob"),
           Text(*s, "interstitial_ad_unit_id"),
           Text(*s, "rewarded_ad_unit_id"),
           Text(*s, "max_banner_ad_unit_id"),
           Text(*s, "open_ad_unit_id"),
           Text(*s, "MREC_ad_unit_id"),
           Text(*s, "bigo_app_id")};
  if (const json* s = Section(node, "tradplus"))
    tradPlus = {true,
                Text(*s, "app_id"),
                Text(*s, "applovin"),
                Text(*s, "admob"),
                Text(*s, "interstitial_ad_unit_id"),
                Text(*s, "rewarded_ad_unit_id"),
                Text(*s, "banner_ad_unit_id"),
                Text(*s, "open_ad_unit_id"),
                Text(*s, "MREC_ad_unit_id")};
  if (const json* s = Section(node, "facebook")) facebook = {true, Text(*s, "app_id")};
  if (const json* s = Section(node, "appsflyer")) appsflyer = {true, Text(*s, "dev_key")};
}
