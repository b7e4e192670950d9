#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace fuzz {

namespace {

std::filesystem::path TemporaryBase() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
  return std::filesystem::temp_directory_path(error);
}

void RemoveScratchDir() {
  std::error_code error;
  std::filesystem::remove_all(ScratchDir(), error);
}

}  // namespace

const std::filesystem::path& ScratchDir() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (TemporaryBase() / "chipmerge-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit(RemoveScratchDir);
    return std::filesystem::path(pattern);
  }();
  return dir;
}

bool WriteFile(const std::filesystem::path& file, std::string_view content) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return static_cast<bool>(out);
}

void SilenceLog() {
  engine::Log::SetConsoleEnabled(false);
}

std::unique_ptr<engine::Engine> MakeHeadlessEngine(
    const std::vector<std::filesystem::path>& extra_roots,
    engine::HeadlessPlatformOptions platform) {
  engine::EngineOptions options;
  options.asset_roots = extra_roots;
  for (const auto& root : engine::Resources::DefaultRoots()) options.asset_roots.push_back(root);
  return std::make_unique<engine::Engine>(
      std::make_unique<engine::HeadlessPlatform>(std::move(platform)), std::move(options));
}

std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
