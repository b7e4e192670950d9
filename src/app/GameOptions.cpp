#include "app/GameOptions.h"

#include <cstdlib>

std::filesystem::path GameOptions::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "chipmerge";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "chipmerge";
  return std::filesystem::temp_directory_path() / "chipmerge";
}
