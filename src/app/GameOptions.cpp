/*
 * Works out where game data lives by default and reads two start options: the window size and the
 * SDK settings file. Both readers return false on failure with a message in `error`, and store a
 * result only once the whole input has been accepted.
 */
#include "app/GameOptions.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

#include "engine/assets/ReadFile.h"

// A variable that is set but empty counts as unset, so the search moves on to the next place.
std::filesystem::path GameOptions::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "chipmerge";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "chipmerge";
  return std::filesystem::temp_directory_path() / "chipmerge";
}

bool GameOptions::IsValidResolution(int width, int height) {
  return width >= kMinSide && width <= kMaxSide && height >= kMinSide && height <= kMaxSide;
}

namespace {

// A side of digits only (no sign, no blank), at most five of them.
bool ParseSide(std::string_view text, int& out) {
  // Five digits give at most 99999, so the conversion below cannot overflow an int and its result
  // needs no check.
  if (text.empty() || text.size() > 5) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return true;
}

}  // namespace

bool GameOptions::ParseResolution(std::string_view text, int& width, int& height,
                                  std::string& error) {
  // Splits at the first x: "540x960x2" leaves "960x2" for the height, which ParseSide refuses.
  size_t x = text.find_first_of("xX");
  int w = 0, h = 0;
  if (x == std::string_view::npos || !ParseSide(text.substr(0, x), w) ||
      !ParseSide(text.substr(x + 1), h)) {
    error = "expected WxH, e.g. 540x960";
    return false;
  }
  if (!IsValidResolution(w, h)) {
    error = fmt::format("each side must be {} to {} pixels", kMinSide, kMaxSide);
    return false;
  }
  width = w;
  height = h;
  return true;
}

bool GameOptions::ReadSdkSettings(const std::filesystem::path& file, std::string& error) {
  auto text = engine::ReadFile(file);
  if (!text) {
    error = "cannot read " + file.string();
    return false;
  }
  auto parsed = SdkSettings::Parse(*text, error);
  if (!parsed) return false;
  sdk = std::move(*parsed);
  return true;
}
