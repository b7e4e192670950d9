/*
 * Gives a fuzzing process its surroundings: a scratch folder named after its process id, file
 * writing, a silent log and a headless engine. The first ScratchDir call does the folder work: it
 * clears out folders of ended processes, makes its own and registers the removal at exit. The
 * process id in the name is what lets a later process tell an abandoned folder from one in use.
 */
#include "FuzzSupport.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace fuzz {

namespace {

constexpr std::string_view kScratchPrefix = "chipmerge-fuzz-";

std::filesystem::path TemporaryBase() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
  return std::filesystem::temp_directory_path(error);
}

bool ProcessIsGone(const std::string& pid_text) {
  char* end = nullptr;
  long pid = std::strtol(pid_text.c_str(), &end, 10);
  // Signal 0 delivers nothing and only tests for the process. Only ESRCH counts as gone, since
  // EPERM means it exists under another user. The `pid > 0` test rejects an empty or non-numeric
  // suffix and keeps kill from addressing process groups.
  return pid > 0 && *end == '\0' && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// libFuzzer ends its processes in ways that skip exit handlers (time-outs, crashes, the jobs of
// fork mode), so each process also removes the folders of the processes that are gone.
void RemoveFoldersOfEndedProcesses(const std::filesystem::path& base) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with(kScratchPrefix) && ProcessIsGone(name.substr(kScratchPrefix.size())))
      std::filesystem::remove_all(entry.path(), error);
  }
}

std::filesystem::path MakeScratchDir() {
  std::filesystem::path base = TemporaryBase();
  RemoveFoldersOfEndedProcesses(base);
  std::filesystem::path dir = base / (std::string(kScratchPrefix) + std::to_string(getpid()));
  std::error_code error;
  // A folder left by an ended process that had the same id survives the sweep above, because that
  // id is now alive. It has to go first, as create_directories returns false for an existing
  // folder and that would abort.
  std::filesystem::remove_all(dir, error);
  if (!std::filesystem::create_directories(dir, error)) std::abort();
  return dir;
}

void RemoveScratchDir() {
  std::error_code error;
  std::filesystem::remove_all(ScratchDir(), error);
}

}  // namespace

const std::filesystem::path& ScratchDir() {
  static const std::filesystem::path dir = MakeScratchDir();
  // Registered after `dir` is made, so it runs before `dir` is destroyed.
  static const bool removed_at_exit = std::atexit(RemoveScratchDir) == 0;
  (void)removed_at_exit;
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

// The view shares the fuzzer's buffer, so it must not outlive the input.
std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
