#pragma once

#include "core/controller/GameStatic.h"
#include "core/text/LanguageTypeEnum.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"

// The hidden test panel's stored flags, read by the language choice, the pack-B switch and the ad
// policy. The panel itself (its window) is opened through Open.
class GameSet {
 public:
  static bool IsTestMode();
  // Writing the master switch flushes the storage at once.
  static void SetIsTestMode(bool on);
  static bool IsABTestMode();
  static void SetIsABTestMode(bool on);
  static bool IsADTestMode();
  static void SetIsADTestMode(bool on);
  static bool IsOpenMaxDebugMode();
  static void SetIsOpenMaxDebugMode(bool on);
  static bool IsOpenAdTips();
  static void SetIsOpenAdTips(bool on);
  static int CurLanguage();
  static void SetCurLanguage(int language);

  static constexpr const char* kPanelPath = "Prefabs/GameBugTest/GameSet";

  // Shows the panel, creating it on the user-interface canvas the first time; `hasInGame` says
  // whether it was opened from inside the game (the settings window).
  static void Open(bool hasInGame);
  // Whether the panel exists and is showing.
  static bool IsShowGameSet();

  // The language chosen at start-up.
  static inline GameStatic<LanguageTypeEnum> CurLanguageEnum{LanguageTypeEnum::English};
  static inline GameStatic<bool> mHasInGame{false};
  static inline GameStatic<engine::Weak<engine::GameObject>> mGameSet;
};
