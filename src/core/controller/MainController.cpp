/*
 * Brings the game up and drives it from the engine's callbacks: Start initialises the managers in
 * a fixed order and opens the loading window, Update feeds touches, timers and the save clock, and
 * losing focus, pausing or quitting saves everything. The static functions pass calls on to the
 * singleton managers and to whichever MonetisationLink is installed. LeaveTime, set when focus is
 * lost, is read at the next focus gain to decide on the background interstitial.
 */
#include "core/controller/MainController.h"

#include "core/audio/AudioManager.h"
#include "core/audio/SoundConst.h"
#include "core/controller/CashOutLink.h"
#include "core/controller/MonetisationLink.h"
#include "core/device/AdIdUtil.h"
#include "core/device/AndroidUtil.h"
#include "core/effects/FlyIconManager.h"
#include "core/effects/NoticeManager.h"
#include "core/effects/ParticleEffectsManager.h"
#include "core/effects/TipsManager.h"
#include "core/runtime/TimeFormat.h"
#include "core/runtime/TimerManager.h"
#include "core/save/GameData.h"
#include "core/save/PrefsUtil.h"
#include "core/save/SaveManager.h"
#include "core/text/DeviceLanguage.h"
#include "core/text/FormatPlaceholders.h"
#include "core/text/LanguageManager.h"
#include "core/windows/UI_Loading.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"

GameData* MainController::UserData() {
  return SaveManager::Instance().Data.get();
}

SaveManager& MainController::DataMgr() {
  return SaveManager::Instance();
}

UIManager& MainController::UIMgr() {
  return UIManager::Instance();
}

AudioManager& MainController::AudioMgr() {
  return AudioManager::Instance();
}

LanguageManager& MainController::LanguageMgr() {
  return LanguageManager::Instance();
}

std::string MainController::GetText(LanguageEnum key, const std::vector<std::string>& params) {
  std::string text = LanguageMgr().GetText(key);
  // Without parameters the text comes back unfilled, so any {0} in it stays visible.
  return params.empty() ? text : FormatPlaceholders(text, params);
}

std::string MainController::GetTextByName(const std::string& name,
                                          const std::vector<std::string>& params) {
  std::string text = LanguageMgr().GetText(name);
  return params.empty() ? text : FormatPlaceholders(text, params);
}

bool MainController::IsPackB() {
  return MonetisationLink::Get().IsPackB();
}

bool MainController::OpenHaptic() {
  return PrefsUtil::GetBool(kHapticKey, true);
}

void MainController::SetOpenHaptic(bool on) {
  PrefsUtil::SetBool(kHapticKey, on);
}

bool MainController::IsAnyPopupOpen() {
  return UIMgr().HasActiveWindow(UILayer::PopupLayer) ||
         UIMgr().HasActiveWindow(UILayer::MainLayer);
}

engine::AudioSource* MainController::PlaySound(const std::string& name) {
  return AudioMgr().PlayEffect(name, false, 1.f);
}

void MainController::PlayClickSound() {
  PlaySound(SoundConst::Button);
}

void MainController::PlaySettlementSound() {
  PlaySound("game_settlement");
}

void MainController::PlayHapticTick() {
  if (OpenHaptic()) engine::Engine::Current().platform().Vibrate(10, 0.3f);
}

void MainController::ShowTip(const std::string& text, float duration) {
  TipsManager::Instance().ShowTip(text, duration);
}

void MainController::StartBalloonTimer(engine::Object* owner) {
  // The hook is looked up at each firing, so one installed after the timer was started is still
  // called.
  auto show = [] {
    if (*ShowGiftBalloon) (*ShowGiftBalloon)();
  };
  if (!owner) {
    show();
    return;
  }
  TimerManager::Instance().AddTimer(owner, kBalloonSeconds, 0, show, kBalloonSeconds);
}

void MainController::TryShowSignIn() {
  const GameData* data = UserData();
  // A SignIndex of 6, kLastSignDay, still opens the calendar; 7 means it is complete.
  if (!data || data->HasReceiveSignReward || data->SignIndex > kLastSignDay) return;
  UIMgr().OpenWindow(kSignInWindow, kSignInTab, nullptr, true);
}

void MainController::TryShowRate() {
  // Without an installed link HasReview answers false, so the window is requested on every call.
  if (MonetisationLink::Get().HasReview()) return;
  UIMgr().OpenWindow(kRateWindow, {}, nullptr, false);
}

void MainController::SaveAll() {
  SaveManager::Instance().Save();
  MonetisationLink::Get().SaveStatistics();
}

LanguageTypeEnum MainController::LanguageForDevice(const std::string& systemLanguage,
                                                   const std::string& systemRegion,
                                                   const std::string& localeLanguage) {
  return DeviceLanguage::Choose(systemLanguage, systemRegion, localeLanguage);
}

LanguageTypeEnum MainController::DetectLanguage() {
  engine::Platform& platform = engine::Engine::Current().platform();
  LanguageTypeEnum language = LanguageForDevice(platform.systemLanguage(), platform.systemRegion(),
                                                AndroidUtil::LocaleLanguage());
  // The device's language stands unless the test panel has chosen one.
  language = MonetisationLink::Get().TestPanelLanguage().value_or(language);
  MonetisationLink::Get().SetRunLanguage(language);
  LanguageMgr().Init(language);
  return language;
}

// The limit is inclusive: an absence of 5 seconds is long enough, one of 4 is not. An installed
// link is also needed, since the default one answers false to IsPackB.
bool MainController::IsBackgroundInterstitialDue(bool rewardedAdCausedTheAbsence) const {
  return IsPackB() && !rewardedAdCausedTheAbsence &&
         TimeFormat::SecondsSince(LeaveTime) >= kBackgroundInterstitialSeconds;
}

void MainController::Awake() {
  AdIdUtil::Request();
  MonetisationLink::Get().CreateAttributionReceiver();
}

void MainController::Start() {
  InitManagers();
  MonetisationLink::Get().ReportLaunch();
  OpenWindow<UI_Loading>({}, nullptr, true);
}

// UserData() is null until Load has run, so steps that need the player record, such as the
// cash-out's Init, belong after it. LoadAll comes first, so the later steps can look up
// configuration rows.
void MainController::InitManagers() {
  TableManager::Instance().LoadAll();
  DetectLanguage();
  UIMgr().InitLayers(transform());
  AudioMgr().InitAudio();
  SaveManager::Instance().Load();
  // This reference is used to the end, so none of the steps may call MonetisationLink::Install:
  // replacing an installed link destroys it.
  MonetisationLink& monetisation = MonetisationLink::Get();
  monetisation.InitStatistics();
  monetisation.StartPackBDecision();
  monetisation.InitAds();
  TipsManager::Instance().InitTips();
  NoticeManager::Instance().InitNotice();
  ParticleEffectsManager::Instance().InitEffects();
  CashOutLink::Get().Init();
  monetisation.InitSocialLogin();
  monetisation.InitPush();
}

void MainController::Update(float dt) {
  // Presses are ignored until the canvas exists; after that a frame with a press is counted once
  // and gets one tap burst.
  if (UIMgr().UiCanvas() && engine::Engine::Current().eventSystem().primaryPressedThisFrame()) {
    MonetisationLink::Get().CountTouch();
    FlyIconManager::Instance().PlayTapBurst();
  }
  TimerManager::Instance().Tick(dt);
  // Unscaled, so the once-a-second save also runs while the game's time is stopped.
  SaveManager::Instance().Tick(engine::Engine::Current().clock().unscaledDeltaTime());
}

void MainController::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    // Taken only here, so a pause that keeps the focus does not restart the absence.
    LeaveTime = TimeFormat::Now();
    SaveAll();
    return;
  }
  MonetisationLink& monetisation = MonetisationLink::Get();
  if (IsBackgroundInterstitialDue(monetisation.AdCausedFocusLoss()))
    monetisation.ShowBackgroundInterstitial();
  // Cleared on every return, after the check has read it, so one ad excuses only one absence.
  monetisation.ClearAdCausedFocusLoss();
}

void MainController::OnApplicationPause(bool paused) {
  // Resuming does nothing here, as the interstitial hangs on focus alone.
  if (paused) SaveAll();
}

void MainController::OnApplicationQuit() {
  SaveAll();
}
