#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/controller/GameConst.h"
#include "core/controller/LazySingleton.h"
#include "core/text/LanguageChangeEvent.h"
#include "core/text/LanguageData.h"
#include "core/text/LanguageEnum.h"
#include "core/text/LanguageType.h"
#include "core/text/LanguageTypeEnum.h"

// The texts of the language chosen at start-up, by key, and the player's country (remembered from
// the first start), which decides the money form and the payout channel's name.
class LanguageManager : public LazySingleton<LanguageManager> {
 public:
  static constexpr const char* kCountryCodeKey = GameConst::CountryCodeKey;
  static constexpr const char* LanguageDataPath = "Language/LanguageData";

  LanguageManager();

  const std::string& CountryCode() const { return mCountryCode; }
  // Also stores the code.
  void SetCountryCode(const std::string& code);
  const LanguageType& CurLanguage() const { return curLanguage; }

  // Takes the stored country code (the device's at the first start), loads the asset if needed,
  // makes `language` current, rebuilds the key-to-text table and raises OnLanguageChange.
  void Init(LanguageTypeEnum language);
  // The first language of the asset with that number, else the first one; an empty record (and an
  // error log) when the asset holds none. The found language's texts are loaded.
  LanguageType FindLanguage(LanguageTypeEnum language);
  std::string GetText(LanguageEnum key) const;
  // The text of the key with that name; for a key the language lacks, the name followed by
  // "不存在".
  std::string GetText(const std::string& name) const;
  // The payout channel shown on cash-out art: the country's first channel, else the language's.
  std::string GetPayoutName() const;

  // The tag that picks the font faces for a language's texts ("ja", "zh-TW", "hi" ...).
  static std::string_view TextLanguageHint(LanguageTypeEnum language);
  // Identifies this manager among the ones a process creates (tests create one per case), so
  // components unsubscribe only from the manager they subscribed to.
  int InstanceId() const { return instanceId; }

  LanguageChangeEvent OnLanguageChange;

 private:
  void LoadLanguageDataIfNeeded();

  std::string mCountryCode;
  std::unordered_map<std::string, std::string> dataDic;
  LanguageType curLanguage;
  std::optional<LanguageData> languageData;
  int instanceId;
};
