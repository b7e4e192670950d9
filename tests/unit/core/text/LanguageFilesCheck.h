#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/text/LanguageTypeEnum.h"

// Checks the language asset under an asset root against the game's key and language lists: the
// list of languages, each language's texts (every key once, in order, with its number), the money
// texts, and each translation against English (the same placeholders, no untranslated English).
// Every problem is one line naming the language and the key.
class LanguageFilesCheck {
 public:
  explicit LanguageFilesCheck(std::filesystem::path assetRoot);

  std::vector<std::string> CheckLanguageList() const;
  std::vector<std::string> CheckLanguage(LanguageTypeEnum language) const;

 private:
  using Texts = std::map<std::string, std::string>;

  // The texts of a language by key name, after checking the file's shape; problems are appended.
  Texts ReadTexts(LanguageTypeEnum language, std::vector<std::string>& problems) const;

  std::filesystem::path root_;
};
