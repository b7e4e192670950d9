/*
 * Names each directory by process id and a counter, so test processes running side by side and
 * several directories in one test stay apart.
 */
#include "support/TempDir.h"

#include <unistd.h>

#include <atomic>

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("chipmerge-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  // A leftover from an earlier process with the same id would otherwise leak into this test.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& relative, const std::string& content) const {
  std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}
