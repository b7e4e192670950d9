// Encrypts a plain JSON service configuration into the shipped form, or decrypts it back.
//   sdk_config encrypt --in plain.json --out config_a.txt [--password P]
//   sdk_config decrypt --in config_a.txt [--out plain.json] [--password P]
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/controller/GameSettings.h"
#include "engine/base/JsonReader.h"
#include "monetisation/SdkConfig.h"

namespace {

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  out = buffer.str();
  return true;
}

// Writes only when the content differs, so builds stay incremental.
bool WriteFileIfChanged(const std::string& path, const std::string& content) {
  std::string current;
  if (ReadFile(path, current) && current == content) return true;
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out);
}

int Fail(const std::string& message) {
  std::cerr << "sdk_config: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Encrypts or decrypts the service configuration"};
  std::string input, output, password;
  app.require_subcommand(1);
  auto* encrypt = app.add_subcommand("encrypt", "plain JSON -> encrypted text");
  auto* decrypt = app.add_subcommand("decrypt", "encrypted text -> plain JSON");
  for (auto* sub : {encrypt, decrypt}) {
    sub->add_option("--in", input, "input file")->required();
    sub->add_option("--out", output, "output file (decrypt: standard output when omitted)");
    sub->add_option("--password", password, "16-byte password (default: the game's setting)");
  }
  encrypt->get_option("--out")->required();
  CLI11_PARSE(app, argc, argv);

  if (password.empty()) password = GameSettings::Instance().Get(GameSettings::kSdkConfigPassword);
  std::string content;
  if (!ReadFile(input, content)) return Fail("cannot read " + input);

  std::string result, error;
  if (encrypt->parsed()) {
    std::string parse_error;
    if (!engine::JsonReader::Parse<nlohmann::json>(content, parse_error))
      return Fail(input + " is not valid JSON: " + parse_error);
    if (!SdkConfig::Encrypt(content, password, result, error)) return Fail(error);
  } else {
    if (!SdkConfig::Decrypt(content, password, result, error)) return Fail(input + ": " + error);
    // The game refuses a configuration that is not a JSON object, so the tool does too.
    std::string parse_error;
    auto plain = engine::JsonReader::Parse<nlohmann::json>(result, parse_error);
    if (!plain) return Fail(input + ": the decrypted text is not valid JSON: " + parse_error);
    if (!plain->is_object()) return Fail(input + ": the decrypted text is not a JSON object");
  }
  if (output.empty()) {
    std::cout << result;
    return 0;
  }
  if (!WriteFileIfChanged(output, result)) return Fail("cannot write " + output);
  return 0;
}
