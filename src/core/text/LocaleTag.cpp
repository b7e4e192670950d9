/*
 * Splits a locale name at its separators and reads the parts strictly in order: language, then an
 * optional script, then an optional region. Each part is recognised by its length and by being all
 * letters or all digits, then brought to its usual case. Reading stops after the region, so later
 * parts such as variants are ignored.
 */
#include "core/text/LocaleTag.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace {

// True for empty text as well, so callers check the length too. The cast matters because isalpha
// is undefined for negative char values.
bool AllLetters(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

bool IsLanguage(std::string_view part) {
  return part.size() >= 2 && part.size() <= 3 && AllLetters(part);
}
bool IsScript(std::string_view part) {
  return part.size() == 4 && AllLetters(part);
}
bool IsRegion(std::string_view part) {
  return (part.size() == 2 && AllLetters(part)) || (part.size() == 3 && AllDigits(part));
}

std::string Cased(std::string_view part, bool upperFirst, bool upperRest) {
  std::string out(part);
  for (size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    out[i] =
        static_cast<char>((i == 0 ? upperFirst : upperRest) ? std::toupper(c) : std::tolower(c));
  }
  return out;
}

// The "-" or "_" separated parts before any POSIX code set (".UTF-8") or modifier ("@euro").
std::vector<std::string_view> Parts(std::string_view text) {
  // Cut first, or the "-" in ".UTF-8" would split off a false part. With neither mark present, the
  // whole text is kept.
  text = text.substr(0, text.find_first_of(".@"));
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    size_t end = text.find_first_of("-_");
    // The parts are views into the caller's text. A doubled separator yields an empty part:
    // "en--US" gives "en", "" and "US", and the region is then not found.
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

std::string CurrentLanguageCode(std::string code) {
  static constexpr std::pair<std::string_view, std::string_view> kRetired[] = {
      {"in", "id"}, {"iw", "he"}, {"ji", "yi"}};
  for (const auto& [retired, current] : kRetired)
    if (code == retired) return std::string(current);
  return code;
}

}  // namespace

LocaleTag LocaleTag::Parse(std::string_view text) {
  LocaleTag tag;
  std::vector<std::string_view> parts = Parts(text);
  if (parts.empty() || !IsLanguage(parts[0])) return tag;
  // Lower-cased before the lookup, so "IN" is matched as "in" and becomes "id".
  tag.language = CurrentLanguageCode(Cased(parts[0], false, false));
  size_t next = 1;
  // The position moves on only when a script is found, so in "pt-BR" the second part is still
  // tried as a region.
  if (next < parts.size() && IsScript(parts[next])) tag.script = Cased(parts[next++], true, false);
  if (next < parts.size() && IsRegion(parts[next])) tag.region = Cased(parts[next], true, true);
  return tag;
}
