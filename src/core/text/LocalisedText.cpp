/*
 * Reads the hint from the manager at each call, so the text passed in should be in the current
 * language.
 */
#include "core/text/LocalisedText.h"

#include "core/text/LanguageManager.h"
#include "engine/ui/Text.h"

void WriteLocalisedText(engine::Text& element, std::string text) {
  LanguageTypeEnum language = LanguageManager::Instance().CurLanguage().languageTypeEnum;
  element.SetLanguageHint(std::string(LanguageManager::TextLanguageHint(language)));
  element.SetText(std::move(text));
}
