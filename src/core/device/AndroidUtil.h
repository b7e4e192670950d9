#pragma once

#include <string>

// The device's Android locale as the Android activity reports it.
class AndroidUtil {
 public:
  // The locale's language code, e.g. "en", "hi", "fil": the language part of whatever locale the
  // device names ("fil-PH", "hi_IN" and "zh-Hant-TW" give "fil", "hi" and "zh").
  static std::string LocaleLanguage();
  // The device's region code, e.g. "US".
  static std::string CountryCode();
};
