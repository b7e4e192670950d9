#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/controller/GameConst.h"
#include "core/controller/GameStatic.h"
#include "core/tables/TableManager.h"
#include "core/text/LanguageEnum.h"
#include "core/text/LanguageTypeEnum.h"
#include "core/windows/UIManager.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine
class AudioManager;
class SaveManager;
class GameData;
class LanguageManager;

// The scene component that lives from the first frame to the end of the process, on the
// user-interface canvas. It runs the start-up order, the per-frame work that belongs to no
// window, saves on focus loss, pause and quit, and is the façade through which the game reaches
// its managers, windows and sounds. Its static flags keep the chip game's reward windows from
// piling up on each other.
class MainController : public engine::Component {
 public:
  static constexpr const char* kHapticKey = GameConst::HapticOpenKey;
  static constexpr double kBackgroundInterstitialSeconds = 5;

  static inline GameStatic<bool> IsInDrawBox{false};
  static inline GameStatic<bool> DrawBoxToShow{false};
  static inline GameStatic<bool> GiftBoxToShow{false};
  static inline GameStatic<bool> GameWheelToShow{false};
  static inline GameStatic<bool> GemRewardToShow{false};
  static inline GameStatic<int> ClearUpTimes{0};
  // Shows the gift balloon; the rewards subsystem installs it. Until then no balloon is shown.
  static inline GameStatic<std::function<void()>> ShowGiftBalloon;
  static constexpr float kBalloonSeconds = 60;
  static constexpr int kLastSignDay = 6;
  static constexpr const char* kSignInWindow = "UI_DailyTask";
  static constexpr int kSignInTab = 1;
  static constexpr const char* kRateWindow = "UI_Rate";

  // The moment the application last lost focus; the earliest date-time until then, so the first
  // focus gain counts as a long absence.
  engine::DateTime LeaveTime = engine::DateTime::FromFields(1, 1, 1);

  // The player record (null before it is loaded at start-up) and its owner.
  static GameData* UserData();
  static SaveManager& DataMgr();
  static UIManager& UIMgr();
  static AudioManager& AudioMgr();
  static LanguageManager& LanguageMgr();
  static bool IsPackB();
  static bool OpenHaptic();
  static void SetOpenHaptic(bool on);

  template <class T>
  static T* OpenWindow(std::any msg = {}, std::function<void()> showCallBack = nullptr,
                       bool delay = false) {
    return UIMgr().OpenWindow<T>(std::move(msg), std::move(showCallBack), delay);
  }
  template <class T>
  static void CloseWindow(std::function<void()> hideCallBack = nullptr) {
    UIMgr().CloseWindow<T>(std::move(hideCallBack));
  }
  // Configuration rows by key (null when absent) and whole sheets in spreadsheet order.
  template <class T>
  static const T* GetConfigRow(int key) {
    return TableManager::Instance().GetRow<T>(key);
  }
  template <class T>
  static const T* GetConfigRow(const std::string& key) {
    return TableManager::Instance().GetRow<T>(key);
  }
  template <class T>
  static std::optional<std::vector<const T*>> GetConfigRows() {
    return TableManager::Instance().GetRows<T>();
  }
  // The current language's text of a key, with {0}, {1} ... filled from `params` when given.
  static std::string GetText(LanguageEnum key, const std::vector<std::string>& params = {});
  static std::string GetTextByName(const std::string& name,
                                   const std::vector<std::string>& params = {});
  static bool IsAnyPopupOpen();
  static engine::AudioSource* PlaySound(const std::string& name);
  static void PlayClickSound();
  static void PlaySettlementSound();
  static void PlayHapticTick();
  // A toast with the tips manager's fixed timing; `duration` has no effect.
  static void ShowTip(const std::string& text, float duration = 1);
  // With no owner the gift balloon shows at once; otherwise the owner's timer shows it every
  // minute from a minute on, until the owner goes.
  static void StartBalloonTimer(engine::Object* owner);
  // Opens the sign-in calendar (queued behind a popup) while today's sign-in reward is not taken
  // and the calendar is not complete.
  static void TryShowSignIn();
  // Opens the rate window at once, until a store review has been asked for.
  static void TryShowRate();
  static void SaveAll();

  // The language for a device: its system language and region, and the Android locale's
  // language code ("hi", "fil", "lo", "pt-BR" ...).
  static LanguageTypeEnum LanguageForDevice(const std::string& systemLanguage,
                                            const std::string& systemRegion,
                                            const std::string& localeLanguage);
  // Chooses the language at start-up (the test panel's choice replaces the device's in test mode).
  static LanguageTypeEnum DetectLanguage();
  // Whether coming back to the foreground now earns the background interstitial.
  bool IsBackgroundInterstitialDue(bool rewardedAdCausedTheAbsence) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void InitManagers();
};
