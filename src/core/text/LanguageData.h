#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/LanguageType.h"

// The language asset: the list of languages and, per language, the texts of its own file. A run
// shows one language, so a language's texts are read only when it is first asked for (LoadTexts).
class LanguageData {
 public:
  std::vector<LanguageType> language;

  // Reads the language list at resource path `path`. A missing or malformed list is logged and
  // gives no languages; a malformed entry is logged and skipped.
  static LanguageData Load(std::string_view path);
  // Fills language[index].allValue from the language's file unless that was done already. A
  // missing or malformed file is logged and leaves the language without texts; a malformed entry
  // is logged and skipped.
  void LoadTexts(size_t index);

 private:
  struct TextsSource {
    std::string file;
    bool loaded = false;
  };
  std::vector<TextsSource> sources_;
};
