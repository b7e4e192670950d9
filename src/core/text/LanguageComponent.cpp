/*
 * Ties registered text elements to keys and rewrites them from the current language. Register only
 * records an entry; the writing happens in Refresh, which runs at Start and on each language
 * change event between Awake and OnDestroy. An entry registered after Start therefore shows its
 * text only at the next Refresh.
 */
#include "core/text/LanguageComponent.h"

#include "core/controller/MainController.h"
#include "core/runtime/LogUtil.h"
#include "core/text/LanguageManager.h"
#include "core/text/LocalisedText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void LanguageComponent::Register(const std::string& childPath, LanguageEnum key,
                                 std::vector<std::string> params) {
  engine::GameObject* child = gameObject().Find(childPath);
  if (!child) {
    LogUtil::Error("没找到多语言Text:" + childPath);
    return;
  }
  engine::Text* text = child->GetComponent<engine::Text>();
  if (!text) {
    LogUtil::Error("不是Text:" + childPath);
    return;
  }
  languageInfo.push_back({text, key, std::move(params)});
}

void LanguageComponent::Refresh() {
  // A text element may be gone before this component is; its entry then yields null and is
  // skipped.
  for (const LanguageInfo& info : languageInfo)
    if (engine::Text* text = info.text.Get())
      WriteLocalisedText(*text, MainController::GetText(info.languageEnum, info.paramArray));
}

void LanguageComponent::Awake() {
  LanguageManager& manager = LanguageManager::Instance();
  // Remembered so that OnDestroy can tell whether the current manager is the one subscribed to
  // here.
  mLanguageManagerHashCode = manager.InstanceId();
  manager.OnLanguageChange.Add(this, [this] { Refresh(); });
}

void LanguageComponent::Start() {
  Refresh();
}

void LanguageComponent::OnDestroy() {
  // The manager may have been replaced (a fresh game in the same process): leave that one alone.
  if (LanguageManager::HasInstance() &&
      LanguageManager::Instance().InstanceId() == mLanguageManagerHashCode)
    LanguageManager::Instance().OnLanguageChange.Remove(this);
}
