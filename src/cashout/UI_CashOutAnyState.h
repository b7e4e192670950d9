#pragma once

#include <any>
#include <optional>
#include <string>

#include "cashout/CashOutOrderArgs.h"
#include "cashout/CashOutTier.h"
#include "cashout/CashOutViewState.h"
#include "core/windows/UIWindowBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

class LanguageLabel;
struct CashOutTaskData;

// The order window: one cash-out order of a tier, in the view its state calls for. Before the
// order starts it shows the requirement rows (a cash order pays its price here in advance); then
// the running task stage with its deadline, the payment account to confirm or enter, a failed
// stage to restart and the review with its countdown. Opened with CashOutOrderArgs.
class UI_CashOutAnyState : public UIWindowBase {
 public:
  static constexpr float kTimerSeconds = 1;
  static constexpr const char* kEditInfoWindow = "UI_NewPlayerEditInfo";

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;
  void OnReshow() override;

  // Chooses the view from the order's state and the channel's account.
  void Refresh();
  void SetView(CashOutViewState view);

  CashOutOrderArgs mData;
  CashOutTaskData* mTaskData = nullptr;
  CashOutViewState mCurState = CashOutViewState::None;
  // The view the close button goes back to; None when there is none.
  CashOutViewState mPreState = CashOutViewState::None;

 private:
  // A requirement or progress line: its description, its bar and its count text.
  struct ProgressRow {
    engine::GameObject* root = nullptr;
    LanguageLabel* des = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* count = nullptr;
  };

  void FindParts();
  ProgressRow FindRow(const std::string& path);
  void BindButtons();
  void ShowCard();
  void HidePanels();
  void StartTimer(void (UI_CashOutAnyState::*update)());
  void StopTimer();

  void ShowPreTask();
  void ShowPayStepRows();
  void ShowTask();
  void UpdateTaskTime();
  void ShowConfirmInfo();
  void ShowInputInfo();
  void ShowReview();
  void UpdateReviewTime();
  // The ads of the running stage (or review) against the `needed` ones, as a bar and a count.
  void ShowStageProgress(const ProgressRow& row, int needed);
  int StageAds() const;
  int ReviewAds() const;

  void OnClickBtn();
  void OnClickPreTask();
  void PayInAdvance();
  void OnClickConfirmInfo();
  void OnClickInputInfo();
  void OnClickFailed();
  void OnClickRebind();
  void OnClickClose();
  void AdvanceOrder();

  bool HasAccount() const;
  std::optional<CashOutTier> Tier() const;
  int RequiredBalance(const CashOutTier& tier) const;
  int Balance() const;
  std::string BalanceText(int amount) const;
  void SetMainButtonText(const char* key);

  engine::Button* mCloseBtn = nullptr;
  engine::Button* mBtn = nullptr;
  LanguageLabel* mBtnLabel = nullptr;
  engine::Button* mRebindBtn = nullptr;
  engine::Image* mCard = nullptr;
  engine::Image* mIcon = nullptr;
  engine::Text* mValue = nullptr;

  engine::GameObject* mPreTaskPanel = nullptr;
  ProgressRow mRow1;
  ProgressRow mRow2;
  engine::GameObject* mTaskPanel = nullptr;
  ProgressRow mTaskRow;
  LanguageLabel* mTaskTime = nullptr;
  engine::GameObject* mConfirmPanel = nullptr;
  engine::Text* mAccountText = nullptr;
  engine::GameObject* mInputPanel = nullptr;
  engine::InputField* mInput1 = nullptr;
  engine::InputField* mInput2 = nullptr;
  engine::GameObject* mFailedPanel = nullptr;
  engine::GameObject* mReviewPanel = nullptr;
  ProgressRow mReviewRow;
  LanguageLabel* mReviewTime = nullptr;
};
