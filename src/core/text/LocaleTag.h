#pragma once

#include <string>
#include <string_view>

// A locale named the way devices and systems name it, split into its parts: BCP 47 tags ("en",
// "pt-BR", "zh-Hant-TW", "es-419") and POSIX names ("hi_IN", "pt_BR.UTF-8@euro") alike.
struct LocaleTag {
  std::string language;  // lower case, "fil"; empty when the text names no language
  std::string script;    // title case, "Hant"; empty when not given
  std::string region;    // upper case, "TW" or "419"; empty when not given

  // Any text gives a tag: parts that are not well formed are left empty, and a text that does not
  // start with a language gives an empty tag. Retired language codes still sent by Android ("in",
  // "iw", "ji") are given in their current form.
  static LocaleTag Parse(std::string_view text);
};
