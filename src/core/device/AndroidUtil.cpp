/*
 * Reads the locale that the Android bridge reports and reduces its language tag to the language
 * part.
 */
#include "core/device/AndroidUtil.h"

#include "core/text/LocaleTag.h"
#include "sdk/AndroidBridge.h"

std::string AndroidUtil::LocaleLanguage() {
  return LocaleTag::Parse(AndroidBridge::Instance().device().localeLanguage).language;
}

std::string AndroidUtil::CountryCode() {
  return AndroidBridge::Instance().device().localeCountry;
}
