/*
 * Maps locale strings to one of the game's languages. The system locale is looked up in a table to
 * give a fallback, and the Android locale's language is then tested and wins in three cases.
 * Nothing is stored, so the result depends on the arguments alone.
 */
#include "core/text/DeviceLanguage.h"

#include <string_view>
#include <utility>

#include "core/text/LocaleTag.h"

namespace {

bool IsTraditionalChinese(const LocaleTag& system) {
  if (system.language != "zh") return false;
  // A script outranks the region: "zh" with script "Hant" is traditional even for region "CN", and
  // with "Hans" it is not even for "TW". The region counts only when no script is given.
  if (!system.script.empty()) return system.script == "Hant";
  return system.region == "TW" || system.region == "HK" || system.region == "MO";
}

LanguageTypeEnum SystemDefault(const LocaleTag& system) {
  static constexpr std::pair<std::string_view, LanguageTypeEnum> kDefaults[] = {
      {"fr", LanguageTypeEnum::French},     {"de", LanguageTypeEnum::German},
      {"id", LanguageTypeEnum::Indonesian}, {"ja", LanguageTypeEnum::Japanese},
      {"ko", LanguageTypeEnum::Korean},     {"pt", LanguageTypeEnum::Portuguese},
      {"ru", LanguageTypeEnum::Russian},    {"es", LanguageTypeEnum::Spanish},
      {"th", LanguageTypeEnum::Thai},       {"vi", LanguageTypeEnum::Vietnamese}};
  for (const auto& [code, language] : kDefaults)
    if (system.language == code) return language;
  if (IsTraditionalChinese(system)) return LanguageTypeEnum::ChineseTraditional;
  // Simplified Chinese ends up here too, like every language missing from the table.
  return LanguageTypeEnum::English;
}

}  // namespace

LanguageTypeEnum DeviceLanguage::Choose(const std::string& systemLanguage,
                                        const std::string& systemRegion,
                                        const std::string& androidLocale) {
  // The platform may split a locale at its first separator ("zh" and "Hant-TW"): join it again.
  std::string system = systemRegion.empty() ? systemLanguage : systemLanguage + "-" + systemRegion;
  LanguageTypeEnum fallback = SystemDefault(LocaleTag::Parse(system));
  std::string android = LocaleTag::Parse(androidLocale).language;
  // These override the fallback: system "fr" with Android "hi" gives Hindi.
  if (android == "lo") return LanguageTypeEnum::Laothian;
  if (android == "fil") return LanguageTypeEnum::Pilipinas;
  if (android == "hi") return LanguageTypeEnum::Hindi;
  return fallback;
}
