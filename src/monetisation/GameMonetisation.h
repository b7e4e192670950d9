#pragma once

#include "core/controller/MonetisationLink.h"

// Monetisation's answers to the application core: the pack-B switch, the test panel, the service
// configuration, and the statistics and ads that start-up and the windows report to or ask for.
class GameMonetisation final : public MonetisationLink {
 public:
  // The object that receives the attribution service's callbacks.
  static constexpr const char* kAttributionObjectName = "AppsFlyerObject";
  static constexpr const char* kBackgroundInterstitialPlacement = "从后台返回插屏";

  // Installs these answers for the current game.
  static void Install();

  bool IsPackB() const override;
  bool HasPackBAnswer() const override;
  void FreezePackB() override;
  std::optional<LanguageTypeEnum> TestPanelLanguage() const override;
  void SetRunLanguage(LanguageTypeEnum language) override;
  void OpenTestPanel(bool fromInGame) override;
  bool IsTestPanelShowing() const override;
  std::string GameName() const override;
  std::string FeedbackAddress() const override;
  void CreateAttributionReceiver() override;
  void InitStatistics() override;
  void StartPackBDecision() override;
  void InitAds() override;
  void InitSocialLogin() override;
  void InitPush() override;
  void ReportLaunch() override;
  void UserActed() override;
  void CountTouch() override;
  void ReportPageShown(const std::string& className) override;
  void WindowClosing() override;
  void InitBanner(const std::string& placement) override;
  bool AdCausedFocusLoss() const override;
  void ClearAdCausedFocusLoss() override;
  void KeyboardOpening() override;
  void ShowBackgroundInterstitial() override;
  void SaveStatistics() override;
  bool HasReview() const override;
};
