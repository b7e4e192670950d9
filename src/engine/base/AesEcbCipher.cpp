/*
 * Encrypts and decrypts byte strings with AES-128-ECB through OpenSSL's EVP calls; both public
 * methods share one helper, which takes the direction as a flag and answers nothing on failure.
 */
#include "engine/base/AesEcbCipher.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> Run(std::string_view input, std::string_view key, bool encrypt) {
  if (key.size() != 16) return std::nullopt;
  // Padded ciphertext is one or more whole blocks. Empty plaintext is allowed and encrypts to a
  // single block of padding.
  if (!encrypt && (input.empty() || input.size() % 16 != 0)) return std::nullopt;
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) return std::nullopt;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes in give 32 out.
  std::string out(input.size() + 16, '\0');
  int written = 0, final_written = 0;
  auto* dst = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), dst, &written,
                       reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1)
    return std::nullopt;
  // Must follow Update and write right behind its output; when decrypting, wrong padding fails
  // here.
  if (EVP_CipherFinal_ex(ctx.get(), dst + written, &final_written) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(written) + static_cast<size_t>(final_written));
  return out;
}

}  // namespace

std::optional<std::string> AesEcbCipher::Encrypt(std::string_view plain, std::string_view key) {
  return Run(plain, key, true);
}

std::optional<std::string> AesEcbCipher::Decrypt(std::string_view cipher, std::string_view key) {
  return Run(cipher, key, false);
}

}  // namespace engine
