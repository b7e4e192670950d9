// The answers of outside services that decide the pack-B switch: the remote switch's body and the
// attribution service's conversion data. Any text must be read without failing, and a body the
// remote switch reading refuses must come with its reason.
//
// Input: the text, given to both readers.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "monetisation/PackBManager.h"
#include "sdk/AttributionClient.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(fuzz::AsText(data, size));
  std::string problem;
  std::optional<bool> on = PackBManager::ReadRemoteSwitch(text, problem);
  if (!on && problem.empty()) std::abort();
  if (on && *on && text.find("status") == std::string::npos) std::abort();
  auto dictionary = AttributionClient::ConversionDataToDictionary(text);
  if (!dictionary.empty() && text.find('{') == std::string::npos) std::abort();
  return 0;
}
