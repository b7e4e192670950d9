/*
 * Copies a whole file into a string in binary mode, so line endings and zero bytes arrive
 * unchanged.
 */
#include "engine/assets/ReadFile.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

}  // namespace engine
