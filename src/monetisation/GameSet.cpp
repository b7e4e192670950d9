/*
 * Keeps the test panel's flags in the stored preferences and opens the panel. Every getter asks
 * the storage again, so a changed flag counts from the next read without a restart. The panel is
 * held by a weak reference, so Open and IsShowGameSet ask each time whether it still exists.
 */
#include "monetisation/GameSet.h"

#include "core/controller/GameConst.h"
#include "core/runtime/ResLoader.h"
#include "core/save/PrefsUtil.h"
#include "core/windows/UIManager.h"

bool GameSet::IsTestMode() {
  return PrefsUtil::GetBool(GameConst::IsTestModeKey, false);
}

void GameSet::SetIsTestMode(bool on) {
  PrefsUtil::SetBool(GameConst::IsTestModeKey, on);
  PrefsUtil::Save();
}

bool GameSet::IsABTestMode() {
  return PrefsUtil::GetBool(GameConst::IsABTestModeKey, false);
}
void GameSet::SetIsABTestMode(bool on) {
  PrefsUtil::SetBool(GameConst::IsABTestModeKey, on);
}
bool GameSet::IsADTestMode() {
  return PrefsUtil::GetBool(GameConst::IsADTestModeKey, false);
}
void GameSet::SetIsADTestMode(bool on) {
  PrefsUtil::SetBool(GameConst::IsADTestModeKey, on);
}
bool GameSet::IsOpenMaxDebugMode() {
  return PrefsUtil::GetBool(GameConst::OpenMaxDebugModeKey, false);
}
void GameSet::SetIsOpenMaxDebugMode(bool on) {
  PrefsUtil::SetBool(GameConst::OpenMaxDebugModeKey, on);
}
bool GameSet::IsOpenAdTips() {
  // On until someone stores false, unlike the other switches here, which start off.
  return PrefsUtil::GetBool(GameConst::OpenAdTipsKey, true);
}
void GameSet::SetIsOpenAdTips(bool on) {
  PrefsUtil::SetBool(GameConst::OpenAdTipsKey, on);
}
int GameSet::CurLanguage() {
  return PrefsUtil::GetInt(GameConst::CurLanguageKey, 0);
}
void GameSet::SetCurLanguage(int language) {
  PrefsUtil::SetInt(GameConst::CurLanguageKey, language);
}

void GameSet::Open(bool hasInGame) {
  // Set before the early return, so reopening an existing panel updates it too.
  mHasInGame = hasInGame;
  if (engine::GameObject* panel = mGameSet->Get()) {
    panel->SetActive(true);
    return;
  }
  mGameSet = ResLoader::Instantiate(kPanelPath, UIManager::Instance().UiCanvas());
}

bool GameSet::IsShowGameSet() {
  // A panel that was not created, or is gone since, counts as not showing.
  engine::GameObject* panel = mGameSet->Get();
  return panel && panel->activeInHierarchy();
}
