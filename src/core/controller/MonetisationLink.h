#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/text/LanguageTypeEnum.h"

// What the application core asks of the monetisation subsystem, which is built on top of it: the
// pack-B switch, the hidden test panel, the game's name from the service configuration, and the
// statistics and ads that start-up, the window manager and the frame loop report to or ask for.
// The application installs monetisation's answers at start-up; until then core sees a plain build
// (pack B off, no answer awaited, no test panel, nothing reported, no ads).
class MonetisationLink {
 public:
  virtual ~MonetisationLink() = default;

  // The full cash feature set is on.
  virtual bool IsPackB() const = 0;
  // The attribution answer that the switch waits for has arrived.
  virtual bool HasPackBAnswer() const = 0;
  // Freezes the switch for the rest of the run (the loading screen is done).
  virtual void FreezePackB() = 0;

  // The language the test panel imposes, when its test mode is on.
  virtual std::optional<LanguageTypeEnum> TestPanelLanguage() const = 0;
  // Tells the test panel which language the run shows.
  virtual void SetRunLanguage(LanguageTypeEnum language) = 0;
  // `fromInGame`: opened from inside the game (the settings window) rather than the loading screen.
  virtual void OpenTestPanel(bool fromInGame) = 0;
  virtual bool IsTestPanelShowing() const = 0;

  // The game's name and the feedback address in the service configuration.
  virtual std::string GameName() const = 0;
  virtual std::string FeedbackAddress() const = 0;

  // Start-up, in the order the application controller calls them: the attribution receiver at
  // creation; statistics, the pack-B decision and ads once the player record is loaded; the
  // social login, then push last; then the launch is reported.
  virtual void CreateAttributionReceiver() = 0;
  virtual void InitStatistics() = 0;
  virtual void StartPackBDecision() = 0;
  virtual void InitAds() = 0;
  virtual void InitSocialLogin() = 0;
  virtual void InitPush() = 0;
  virtual void ReportLaunch() = 0;

  // The player did something that changes the screen (a window opens or closes, a button is
  // bound, a hidden tap counter counts): a suspected stuck screen is over.
  virtual void UserActed() = 0;
  virtual void CountTouch() = 0;
  virtual void ReportPageShown(const std::string& className) = 0;
  // A window closes: the banner hides.
  virtual void WindowClosing() = 0;
  // A window that shows the banner asks for it (created once per run); `placement` names it.
  virtual void InitBanner(const std::string& placement) = 0;

  // The game itself showed a full-screen ad since the flag was last cleared (its focus loss is
  // not a trip to the background).
  virtual bool AdCausedFocusLoss() const = 0;
  virtual void ClearAdCausedFocusLoss() = 0;
  // A text field raises the on-screen keyboard: its focus loss is the game's own, like an ad's.
  virtual void KeyboardOpening() = 0;
  virtual void ShowBackgroundInterstitial() = 0;

  // Saves what the statistics keep across runs (focus loss, pause, quit).
  virtual void SaveStatistics() = 0;

  // A store review has been asked for once: the rate window opens no more.
  virtual bool HasReview() const = 0;

  // The installed answers, or a plain build's.
  static MonetisationLink& Get();
  // Installs the answers for the current game; a fresh game starts without them.
  static void Install(std::unique_ptr<MonetisationLink> link);
};
