#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/text/LanguageTypeEnum.h"

// What the application core asks of the monetisation subsystem, which is built on top of it: the
// pack-B switch, the hidden test panel and the game's name from the service configuration. The
// application installs monetisation's answers at start-up; until then core sees a plain build
// (pack B off, no answer awaited, no test panel).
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

  // The installed answers, or a plain build's.
  static MonetisationLink& Get();
  // Installs the answers for the current game; a fresh game starts without them.
  static void Install(std::unique_ptr<MonetisationLink> link);
};
