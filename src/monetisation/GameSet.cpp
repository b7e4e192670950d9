#include "monetisation/GameSet.h"

#include "core/PrefsUtil.h"
#include "core/ResLoader.h"
#include "core/UIManager.h"

bool GameSet::IsTestMode() {
  return PrefsUtil::GetBool("GameSet_IsTestMode", false);
}

void GameSet::SetIsTestMode(bool on) {
  PrefsUtil::SetBool("GameSet_IsTestMode", on);
  PrefsUtil::Save();
}

bool GameSet::IsABTestMode() {
  return PrefsUtil::GetBool("GameSet_ISABTestMode", false);
}
void GameSet::SetIsABTestMode(bool on) {
  PrefsUtil::SetBool("GameSet_ISABTestMode", on);
}
bool GameSet::IsADTestMode() {
  return PrefsUtil::GetBool("GameSet_IsADTestMode", false);
}
void GameSet::SetIsADTestMode(bool on) {
  PrefsUtil::SetBool("GameSet_IsADTestMode", on);
}
bool GameSet::IsOpenMaxDebugMode() {
  return PrefsUtil::GetBool("GameSet_OpenMaxDebugMode", false);
}
void GameSet::SetIsOpenMaxDebugMode(bool on) {
  PrefsUtil::SetBool("GameSet_OpenMaxDebugMode", on);
}
bool GameSet::IsOpenAdTips() {
  return PrefsUtil::GetBool("GameSet_OpenAdTips", true);
}
void GameSet::SetIsOpenAdTips(bool on) {
  PrefsUtil::SetBool("GameSet_OpenAdTips", on);
}
int GameSet::CurLanguage() {
  return PrefsUtil::GetInt("GameSet_CurLanguage", 0);
}
void GameSet::SetCurLanguage(int language) {
  PrefsUtil::SetInt("GameSet_CurLanguage", language);
}

void GameSet::Open(bool hasInGame) {
  mHasInGame = hasInGame;
  if (engine::GameObject* panel = mGameSet.Get()) {
    panel->SetActive(true);
    return;
  }
  mGameSet = ResLoader::Instantiate(kPanelPath, UIManager::Instance().UiCanvas());
}

bool GameSet::IsShowGameSet() {
  engine::GameObject* panel = mGameSet.Get();
  return panel && panel->activeInHierarchy();
}
