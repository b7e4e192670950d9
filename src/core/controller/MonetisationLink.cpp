/*
 * Gives the application core one place to reach ads, statistics, the test panel and the other
 * services behind MonetisationLink, whether or not they are installed. Install takes ownership of
 * an implementation; Get returns it, or the built-in PlainBuild while there is none.
 */
#include "core/controller/MonetisationLink.h"

#include <utility>

#include "core/controller/GameStatic.h"

namespace {

// Answers each question with off or nothing and turns each action into a no-op. With IsPackB
// false, for example, the background interstitial is never due.
class PlainBuild final : public MonetisationLink {
 public:
  bool IsPackB() const override { return false; }
  bool HasPackBAnswer() const override { return false; }
  void FreezePackB() override {}
  std::optional<LanguageTypeEnum> TestPanelLanguage() const override { return std::nullopt; }
  void SetRunLanguage(LanguageTypeEnum) override {}
  void OpenTestPanel(bool) override {}
  bool IsTestPanelShowing() const override { return false; }
  std::string GameName() const override { return ""; }
  std::string FeedbackAddress() const override { return ""; }
  void CreateAttributionReceiver() override {}
  void InitStatistics() override {}
  void StartPackBDecision() override {}
  void InitAds() override {}
  void InitSocialLogin() override {}
  void InitPush() override {}
  void ReportLaunch() override {}
  void UserActed() override {}
  void CountTouch() override {}
  void ReportPageShown(const std::string&) override {}
  void WindowClosing() override {}
  void InitBanner(const std::string&) override {}
  bool AdCausedFocusLoss() const override { return false; }
  void ClearAdCausedFocusLoss() override {}
  void KeyboardOpening() override {}
  void ShowBackgroundInterstitial() override {}
  void SaveStatistics() override {}
  bool HasReview() const override { return false; }
};

GameStatic<std::unique_ptr<MonetisationLink>>& Installed() {
  static GameStatic<std::unique_ptr<MonetisationLink>> installed;
  return installed;
}

}  // namespace

MonetisationLink& MonetisationLink::Get() {
  static PlainBuild plain;
  // Only Install should put the holder on the reset list, hence the const read.
  const std::unique_ptr<MonetisationLink>& link = std::as_const(Installed()).value();
  return link ? *link : plain;
}

void MonetisationLink::Install(std::unique_ptr<MonetisationLink> link) {
  // Destroys the link installed before, so a reference to it from an earlier Get must not be used
  // afterwards.
  Installed() = std::move(link);
}
