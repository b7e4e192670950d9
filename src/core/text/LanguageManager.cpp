/*
 * Loads the language asset once, picks a language from it and answers text lookups by key name.
 * Init must run first: it settles the country code, copies the chosen language and fills the table
 * that GetText reads, then tells the listeners. The country code also selects the row that gives
 * the payout name, with the language as fallback.
 */
#include "core/text/LanguageManager.h"

#include <algorithm>

#include "cashout/PayChannel.h"
#include "core/controller/MainController.h"
#include "core/device/AndroidUtil.h"
#include "core/runtime/LogUtil.h"
#include "core/save/PrefsUtil.h"
#include "core/tables/records/Country_Record.h"

namespace {

// The payout channel of a language, for players whose country has no row.
PayChannel LanguagePayChannel(LanguageTypeEnum language) {
  switch (language) {
    case LanguageTypeEnum::Japanese:
      return PayChannel::PayPay;
    case LanguageTypeEnum::Korean:
      return PayChannel::Npay;
    case LanguageTypeEnum::Hindi:
      return PayChannel::Paytm;
    case LanguageTypeEnum::Russian:
      return PayChannel::Yandex;
    case LanguageTypeEnum::Indonesian:
      return PayChannel::OVO;
    default:
      return PayChannel::Paypal;
  }
}

int NextInstanceId() {
  // Ids start at 1, so the 0 a LanguageLabel holds before Awake matches no manager.
  static int next = 0;
  return ++next;
}

}  // namespace

LanguageManager::LanguageManager() : instanceId(NextInstanceId()) {}

void LanguageManager::SetCountryCode(const std::string& code) {
  mCountryCode = code;
  PrefsUtil::SetString(kCountryCodeKey, code);
}

void LanguageManager::Init(LanguageTypeEnum language) {
  mCountryCode = PrefsUtil::GetString(kCountryCodeKey, "");
  // A stored but empty code counts as a first start too, so the device is asked again.
  if (mCountryCode.empty()) SetCountryCode(AndroidUtil::CountryCode());
  LoadLanguageDataIfNeeded();
  curLanguage = FindLanguage(language);
  // Without this, keys that the new language lacks would still show the previous language's text.
  dataDic.clear();
  // The table is keyed by the name made from the number, not by languageEnumName. If a number
  // occurs twice, the later text wins.
  for (const LanguageValue& value : curLanguage.allValue)
    dataDic[LanguageEnumName(value.languageEnum)] = value.value;
  // Raised last, because labels read the current language and the table as soon as they are
  // called.
  OnLanguageChange.Raise();
}

void LanguageManager::LoadLanguageDataIfNeeded() {
  if (!languageData) languageData = LanguageData::Load(LanguageDataPath);
}

LanguageType LanguageManager::FindLanguage(LanguageTypeEnum language) {
  LoadLanguageDataIfNeeded();
  std::vector<LanguageType>& languages = languageData->language;
  if (languages.empty()) {
    LogUtil::Error("没有任何语言");
    return {};
  }
  auto found = std::find_if(languages.begin(), languages.end(), [language](const LanguageType& t) {
    return t.languageTypeEnum == language;
  });
  // An unknown language falls back to index 0, the first in the asset.
  size_t index = found == languages.end() ? 0 : static_cast<size_t>(found - languages.begin());
  // The texts have to be loaded before the return, which hands out a copy of the record.
  languageData->LoadTexts(index);
  return languages[index];
}

std::string LanguageManager::GetText(LanguageEnum key) const {
  // A number outside the list becomes its decimal name and then misses in the table: 9999 gives
  // "9999不存在".
  return GetText(LanguageEnumName(key));
}

std::string LanguageManager::GetText(const std::string& name) const {
  auto it = dataDic.find(name);
  if (it != dataDic.end()) return it->second;
  LogUtil::Error("没有此枚举信息" + name);
  return name + "不存在";
}

std::string LanguageManager::GetPayoutName() const {
  const Country_Record* country = MainController::GetConfigRow<Country_Record>(mCountryCode);
  if (country && !country->Name().empty()) return country->Name().front();
  return std::string(EnumName(LanguagePayChannel(curLanguage.languageTypeEnum)));
}

std::string_view LanguageManager::TextLanguageHint(LanguageTypeEnum language) {
  switch (language) {
    case LanguageTypeEnum::English:
      return "en";
    case LanguageTypeEnum::Japanese:
      return "ja";
    case LanguageTypeEnum::Korean:
      return "ko";
    case LanguageTypeEnum::Hindi:
      return "hi";
    case LanguageTypeEnum::Russian:
      return "ru";
    case LanguageTypeEnum::Portuguese:
      return "pt-BR";
    case LanguageTypeEnum::German:
      return "de";
    case LanguageTypeEnum::French:
      return "fr";
    case LanguageTypeEnum::ChineseTraditional:
      return "zh-TW";
    case LanguageTypeEnum::Indonesian:
      return "id";
    case LanguageTypeEnum::Spanish:
      return "es";
    case LanguageTypeEnum::Pilipinas:
      return "fil";
    case LanguageTypeEnum::Thai:
      return "th";
    case LanguageTypeEnum::Laothian:
      return "lo";
    case LanguageTypeEnum::Vietnamese:
      return "vi";
    case LanguageTypeEnum::LanguageTypeEnumCount:
      // Listed in place of a default, so that compilers which check enum switches can report a
      // language added without a hint.
      break;
  }
  return "en";
}
