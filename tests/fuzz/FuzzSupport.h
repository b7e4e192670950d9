#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/HeadlessPlatform.h"

namespace engine {
class Engine;
}

// What every fuzz target needs around the code it feeds: a scratch folder of its own, a quiet log,
// and a headless engine over the shipped assets.
namespace fuzz {

// A fresh folder for this fuzzing process (in memory when /dev/shm exists), removed at exit or,
// when the process ends without exit handlers, by the next fuzzing process.
const std::filesystem::path& ScratchDir();
// Writes `content` to `file`, creating its folders; false when it cannot be written.
bool WriteFile(const std::filesystem::path& file, std::string_view content);
// Nothing reaches standard error: the fuzzer's own report stays readable.
void SilenceLog();
// A headless engine whose assets are `extra_roots` searched before the shipped ones.
std::unique_ptr<engine::Engine> MakeHeadlessEngine(
    const std::vector<std::filesystem::path>& extra_roots = {},
    engine::HeadlessPlatformOptions platform = {});
// The input as text.
std::string_view AsText(const uint8_t* data, size_t size);

}  // namespace fuzz
