#include "core/device/AndroidUtil.h"

#include "sdk/AndroidBridge.h"

std::string AndroidUtil::LocaleLanguage() {
  return AndroidBridge::Instance().device().localeLanguage;
}

std::string AndroidUtil::CountryCode() {
  return AndroidBridge::Instance().device().localeCountry;
}
