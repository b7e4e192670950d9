#pragma once

#include <any>

#include "core/windows/UIWindowBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class LanguageLabel;

// The new-player activity: the cash balance against the first payout goal, with the time left
// to the activity's end. Its button tells the goal while the activity runs; after it, it asks for
// the payment account once, then leads to the first cash order on the bound channel.
class UI_NewPlayerActive : public UIWindowBase {
 public:
  static constexpr const char* kBannerPlacement = "新手任务";
  static constexpr float kCountdownInterval = 0.01f;
  static constexpr const char* kOrderWindow = "UI_CashOutAnyState";
  // The guide step whose guided swipes wait for this window to close.
  static constexpr int kGuideWaitingStep = 2;

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;

  void OnClickMainBtn();

  int mNeedCash = 0;

 private:
  void FindParts();
  // The goal tip answers the button while the activity runs, and also once its time has run
  // out while the window was up, as long as the goal is short and no account is bound.
  bool AsksForTheGoal() const;
  void ShowChannelIcon();
  void ShowBalance();
  void ShowTimeLeft();

  engine::Text* mBalanceText = nullptr;
  engine::Text* mTimeText = nullptr;
  LanguageLabel* mDesLabel = nullptr;
  engine::Image* mProgress = nullptr;
  engine::Image* mChannelIcon = nullptr;
  engine::Button* mMainBtn = nullptr;
  engine::Button* mCloseBtn = nullptr;
  bool mShownInActivity = false;
};
