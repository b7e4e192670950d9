/*
 * Builds the picture folder's path from the environment; an empty variable counts as unset, and
 * the path is returned even if creating it fails.
 */
#include "support/ShotsFolder.h"

#include <cstdlib>

std::optional<std::filesystem::path> ShotsFolder(const std::string& name) {
  const char* root = std::getenv("CHIPMERGE_SHOTS_DIR");
  if (!root || !*root) return std::nullopt;
  std::filesystem::path folder = std::filesystem::path(root) / name;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return folder;
}
