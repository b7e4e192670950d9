/*
 * Connects the rest of the game to the monetisation code through the MonetisationLink interface.
 * Most methods hand the call straight to a singleton or a static helper, where the state lives.
 * The exceptions are the test panel language, which is range-checked here, and the attribution
 * receiver, which is built as a scene object.
 */
#include "monetisation/GameMonetisation.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "monetisation/AdManager.h"
#include "monetisation/AdShowHelper.h"
#include "monetisation/AppsFlyerManager.h"
#include "monetisation/FacebookManager.h"
#include "monetisation/GameSet.h"
#include "monetisation/PackBManager.h"
#include "monetisation/PushManager.h"
#include "monetisation/ReviewManager.h"
#include "monetisation/SdkConfig.h"
#include "monetisation/StaManager.h"

void GameMonetisation::Install() {
  // Ownership passes to MonetisationLink.
  MonetisationLink::Install(std::make_unique<GameMonetisation>());
}

bool GameMonetisation::IsPackB() const {
  return PackBManager::Instance().IsPackB();
}

bool GameMonetisation::HasPackBAnswer() const {
  // Tells "not pack B" apart from "not known yet": an organic answer sets this while IsPackB can
  // stay false.
  return PackBManager::Instance().HasRealSet();
}

void GameMonetisation::FreezePackB() {
  PackBManager::Instance().FinishSet();
}

std::optional<LanguageTypeEnum> GameMonetisation::TestPanelLanguage() const {
  if (!GameSet::IsTestMode()) return std::nullopt;
  int language = GameSet::CurLanguage();
  // The stored number is checked before the cast, because a cast alone would accept a value that
  // names no language. The enum's count is an exclusive limit: if it were 10, then 9 would pass,
  // while 10 and -1 would be refused.
  if (language < 0 || language >= static_cast<int>(LanguageTypeEnum::LanguageTypeEnumCount)) {
    engine::Log::Warning("test panel: stored language {} is no language of the game", language);
    return std::nullopt;
  }
  return static_cast<LanguageTypeEnum>(language);
}

void GameMonetisation::SetRunLanguage(LanguageTypeEnum language) {
  // Sets only the language of this run; the stored number read by TestPanelLanguage is not written
  // here.
  GameSet::CurLanguageEnum = language;
}

void GameMonetisation::OpenTestPanel(bool fromInGame) {
  GameSet::Open(fromInGame);
}

bool GameMonetisation::IsTestPanelShowing() const {
  return GameSet::IsShowGameSet();
}

std::string GameMonetisation::GameName() const {
  return SdkConfig::Instance().basic.gameName;
}

std::string GameMonetisation::FeedbackAddress() const {
  return SdkConfig::Instance().basic.email;
}

void GameMonetisation::CreateAttributionReceiver() {
  // Adding the component is what starts attribution, since its Awake calls Start. The SDK services
  // and the configured dev key must therefore be ready before this call.
  engine::Engine::Current()
      .scene()
      .CreateObject(kAttributionObjectName)
      ->AddComponent<AppsFlyerManager>();
}

void GameMonetisation::InitStatistics() {
  StaManager::Instance().Init();
}

void GameMonetisation::StartPackBDecision() {
  PackBManager::Instance().StartMainSet();
}

void GameMonetisation::InitAds() {
  AdManager::Instance().Init();
}

void GameMonetisation::InitSocialLogin() {
  FacebookManager::Instance().Init();
}

void GameMonetisation::InitPush() {
  PushManager::Instance().Init(SdkConfig::Instance().basic.oneSignalAppID);
}

void GameMonetisation::ReportLaunch() {
  StaManager::Instance().SendOpen();
}

void GameMonetisation::UserActed() {
  StaManager::Instance().CheckBugRecover();
}

void GameMonetisation::CountTouch() {
  StaManager::Instance().CountTouch();
}

void GameMonetisation::ReportPageShown(const std::string& className) {
  StaManager::Instance().SendShowPage(className);
}

void GameMonetisation::WindowClosing() {
  AdShowHelper::HideBanner();
}

void GameMonetisation::InitBanner(const std::string& placement) {
  AdShowHelper::InitBanner(placement);
}

bool GameMonetisation::AdCausedFocusLoss() const {
  // The flag is shared with KeyboardOpening, so true means that an ad or the keyboard may explain
  // the focus loss. It stays set until a caller clears it.
  return AdManager::IsRvBack;
}

void GameMonetisation::ClearAdCausedFocusLoss() {
  AdManager::IsRvBack = false;
}

void GameMonetisation::KeyboardOpening() {
  // Marks the coming focus loss in the same way as one caused by an ad, so both are handled alike.
  AdManager::IsRvBack = true;
}

void GameMonetisation::ShowBackgroundInterstitial() {
  // No callback is needed, as nothing waits for the ad to end. `forA` keeps its default of false,
  // so this request does not ask for pack A, and the usual cooldown and count rules still apply.
  AdShowHelper::ShowInterstitial(nullptr, kBackgroundInterstitialPlacement);
}

void GameMonetisation::SaveStatistics() {
  StaManager::Instance().SaveAfInfo();
}

bool GameMonetisation::HasReview() const {
  return ReviewManager::Instance().HasReview();
}
