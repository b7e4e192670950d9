#pragma once

#include <string>
#include <vector>

#include "core/text/LanguageTypeEnum.h"
#include "core/text/LanguageValue.h"

// One language of the language asset: its display name, its number and its texts in file order.
struct LanguageType {
  std::string languageTypeName;
  LanguageTypeEnum languageTypeEnum = LanguageTypeEnum::English;
  std::vector<LanguageValue> allValue;
};
