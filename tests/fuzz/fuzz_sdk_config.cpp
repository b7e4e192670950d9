// The service configuration: the shipped text is Base64 of AES-128-ECB over a JSON text. The input
// is loaded by the configuration as at first use (decoding, decryption, parsing and filling every
// section), and the codecs must give back what they were given.
//
// Input: one byte choosing the form, then the text. Even: the text is the shipped (encrypted) form.
// Odd: the text is the plain JSON, encrypted with the game's password first, so that the JSON
// reading is reached.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/controller/GameSettings.h"
#include "core/controller/SharedInstances.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/AesEcbCipher.h"
#include "engine/base/Base64.h"
#include "monetisation/SdkConfig.h"

namespace {

engine::Engine* game_engine = nullptr;

std::string Password() {
  return GameSettings::Instance().Get(GameSettings::kSdkConfigPassword);
}

void CheckCodecsRoundTrip(std::string_view bytes) {
  auto decoded = engine::Base64::Decode(engine::Base64::Encode(bytes));
  if (!decoded || *decoded != bytes) std::abort();
  std::string key = Password();
  auto cipher = engine::AesEcbCipher::Encrypt(bytes, key);
  if (!cipher || cipher->size() % 16 != 0) std::abort();
  auto plain = engine::AesEcbCipher::Decrypt(*cipher, key);
  if (!plain || *plain != bytes) std::abort();
}

// Reads every field, as the services would.
size_t TouchEveryField(const SdkConfig& config) {
  size_t total = config.ConfigText().size() + config.ConfigJsonNode().size();
  for (const std::string* text :
       {&config.basic.version, &config.basic.bIName, &config.basic.abTestServer, &config.max.SdkKey,
        &config.tradPlus.AppId, &config.appsflyer.DevKey, &config.facebook.AppID,
        &config.dataEye.ServerUrl})
    total += text->size();
  for (const auto& [name, token] : config.adjust.events) total += name.size() + token.size();
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  static auto engine = fuzz::MakeHeadlessEngine({fuzz::ScratchDir()});
  game_engine = engine.get();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  bool plain_form = data[0] & 1;
  std::string text(fuzz::AsText(data + 1, size - 1));
  CheckCodecsRoundTrip(text);
  engine::Base64::Decode(text);

  SharedInstances::ResetAll();
  std::string stored = text, error;
  if (plain_form && !SdkConfig::Encrypt(text, Password(), stored, error)) std::abort();
  fuzz::WriteFile(fuzz::ScratchDir() / "Config/config_a.txt", stored);
  game_engine->resources().ClearCaches();
  TouchEveryField(SdkConfig::Instance());
  return 0;
}
