#pragma once

#include <string>

#include "core/text/LanguageEnum.h"

// One text of a language: its key (by name and by number) and the text with its {n} placeholders.
struct LanguageValue {
  std::string languageEnumName;
  LanguageEnum languageEnum = LanguageEnum::money_multiple;
  std::string value;
};
