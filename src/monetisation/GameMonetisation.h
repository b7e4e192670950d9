#pragma once

#include "core/controller/MonetisationLink.h"

// Monetisation's answers to the application core: the pack-B switch, the test panel and the
// service configuration.
class GameMonetisation final : public MonetisationLink {
 public:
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
};
