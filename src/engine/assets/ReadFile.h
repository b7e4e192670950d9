#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The bytes of a file; nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine
