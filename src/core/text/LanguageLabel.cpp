/*
 * Keeps a key and its parameters, and writes the resulting text into the text element of the same
 * object. Awake finds the element, writes once and subscribes to language changes; the setters and
 * the change event all end in Refresh. OnDestroy removes the subscription, using the manager's id
 * noted in Awake.
 */
#include "core/text/LanguageLabel.h"

#include "core/controller/MainController.h"
#include "core/text/LanguageManager.h"
#include "core/text/LocalisedText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

LanguageLabel::LanguageLabel(std::string key, std::vector<std::string> params)
    : mValue(std::move(key)), mParams(std::move(params)) {}

void LanguageLabel::SetKey(std::string name) {
  mValue = std::move(name);
  Refresh();
}

void LanguageLabel::SetParams(std::vector<std::string> params) {
  mParams = std::move(params);
  Refresh();
}

void LanguageLabel::Refresh() {
  // The key and language are recorded even when there is no text element to write to, as before
  // Awake.
  mCurKey = mValue;
  mCurLanguage = LanguageManager::Instance().CurLanguage().languageTypeEnum;
  std::string text = MainController::GetTextByName(mValue, mParams);
  if (engine::Text* element = mText.Get()) WriteLocalisedText(*element, std::move(text));
}

void LanguageLabel::Awake() {
  LanguageManager& manager = LanguageManager::Instance();
  mLanguageManagerHashCode = manager.InstanceId();
  // Must come before Refresh, which writes through mText.
  mText = gameObject().GetComponent<engine::Text>();
  Refresh();
  manager.OnLanguageChange.Add(this, [this] { Refresh(); });
}

void LanguageLabel::OnDestroy() {
  // The manager may have been replaced (a fresh game in the same process): leave that one alone.
  if (LanguageManager::HasInstance() &&
      LanguageManager::Instance().InstanceId() == mLanguageManagerHashCode)
    LanguageManager::Instance().OnLanguageChange.Remove(this);
}
