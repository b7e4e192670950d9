#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// AES-128 in ECB mode with PKCS7 padding, through OpenSSL. The key must be 16 bytes.
class AesEcbCipher {
 public:
  static std::optional<std::string> Encrypt(std::string_view plain, std::string_view key);
  // Nothing when the key has the wrong length, the data is not whole blocks, or the padding is
  // wrong (a wrong key almost always shows as wrong padding).
  static std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key);
};

}  // namespace engine
