#pragma once

#include <string>

#include "core/text/LanguageTypeEnum.h"

// Chooses the game's language for a device. The system language gives a default (Chinese only
// when written in traditional characters); the Android locale's language then picks Lao, Filipino
// or Hindi, which the system language cannot name.
class DeviceLanguage {
 public:
  // `systemLanguage` and `systemRegion` as the platform reports them, `androidLocale` as the
  // Android activity's locale names itself; each may be a whole locale ("zh-Hant-TW", "hi_IN").
  static LanguageTypeEnum Choose(const std::string& systemLanguage, const std::string& systemRegion,
                                 const std::string& androidLocale);
};
