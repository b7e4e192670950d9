/*
 * Drives one cash-out order through its views. OnShow looks up the order and its tier and closes
 * the window if either is missing; otherwise Refresh turns the order's state and the stored
 * account into a view. SetView then hides every panel, stops the timer and calls the drawing
 * method of the new view. A click passes through OnClickBtn to the handler of the current view,
 * which may advance the order in the task manager, and change messages for this order lead back to
 * Refresh. The drawing methods dereference mTaskData and Tier() freely because SetView has checked
 * both.
 */
#include "cashout/UI_CashOutAnyState.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "cashout/CashOutAccount.h"
#include "cashout/CashOutTaskData.h"
#include "cashout/CashOutTaskManager.h"
#include "core/controller/MainController.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimeFormat.h"
#include "core/runtime/TimerManager.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/text/LanguageEnum.h"
#include "core/text/LanguageLabel.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UIManager.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kOrderCardsAtlas = "AFixCashoutCards";
constexpr int kOrderSecondsPerHour = 3600;

// With params left out the label is handed an empty list, which takes the place of the values from
// an earlier draw. ShowTask relies on this when it swaps the countdown for a fixed text.
void SetOrderLabel(LanguageLabel* label, const char* key, std::vector<std::string> params = {}) {
  if (!label) return;
  label->SetKey(key);
  label->SetParams(std::move(params));
}

// Integer counts are turned into floats before dividing, so 5 of 20 gives 0.25 rather than 0. A
// surplus such as 30 of 20 is held at 1, and a requirement of 0 or less counts as met and never
// reaches the division.
float OrderFill(int current, int needed) {
  if (needed <= 0) return 1;
  return std::clamp(static_cast<float>(current) / static_cast<float>(needed), 0.f, 1.f);
}

// A picture of the cards atlas, hidden when the atlas lacks it.
void ShowOrderPicture(engine::Image* image, const std::string& name) {
  if (!image) return;
  const engine::Sprite* sprite = ResLoader::Instance().GetSprite(kOrderCardsAtlas, name);
  image->SetSprite(sprite);
  // Activity is set on both outcomes, so an image hidden for one channel comes back when the
  // window is next shown with a channel that has a picture.
  image->gameObject().SetActive(sprite != nullptr);
}

}  // namespace

void UI_CashOutAnyState::OnInit() {
  FindParts();
  BindButtons();
}

void UI_CashOutAnyState::FindParts() {
  engine::GameObject& root = gameObject();
  mCloseBtn = FindChild<engine::Button>(root, "Panel/CloseBtn");
  mBtn = FindChild<engine::Button>(root, "Panel/Btn");
  mBtnLabel = FindChild<LanguageLabel>(root, "Panel/Btn/Text");
  mRebindBtn = FindChild<engine::Button>(root, "Panel/RebindBtn");
  mCard = FindChild<engine::Image>(root, "Panel/Card");
  mIcon = FindChild<engine::Image>(root, "Panel/Icon");
  mValue = FindChild<engine::Text>(root, "Panel/Value");
  mPreTaskPanel = root.Find("Panel/PreTask");
  mRow1 = FindRow("Panel/PreTask/Row1");
  mRow2 = FindRow("Panel/PreTask/Row2");
  mTaskPanel = root.Find("Panel/Task");
  // The task panel is itself the row: its description and bar are direct children, so the panel's
  // own path is passed. The review panel is built the same way.
  mTaskRow = FindRow("Panel/Task");
  mTaskTime = FindChild<LanguageLabel>(root, "Panel/Task/Time");
  mConfirmPanel = root.Find("Panel/ConfirmInfo");
  mAccountText = FindChild<engine::Text>(root, "Panel/ConfirmInfo/AccountBox/Account");
  mInputPanel = root.Find("Panel/InputInfo");
  mInput1 = FindChild<engine::InputField>(root, "Panel/InputInfo/Input1");
  mInput2 = FindChild<engine::InputField>(root, "Panel/InputInfo/Input2");
  mFailedPanel = root.Find("Panel/Failed");
  mReviewPanel = root.Find("Panel/Review");
  mReviewRow = FindRow("Panel/Review");
  mReviewTime = FindChild<LanguageLabel>(root, "Panel/Review/Time");
}

// Child paths are relative to the row's root. Without that root the row comes back with null
// members, which the drawing methods check one by one.
UI_CashOutAnyState::ProgressRow UI_CashOutAnyState::FindRow(const std::string& path) {
  ProgressRow row;
  row.root = gameObject().Find(path);
  if (!row.root) return row;
  row.des = FindChild<LanguageLabel>(*row.root, "Des");
  row.fill = FindChild<engine::Image>(*row.root, "Bar/Fill");
  row.count = FindChild<engine::Text>(*row.root, "Bar/Text");
  return row;
}

void UI_CashOutAnyState::BindButtons() {
  if (mCloseBtn) AddClick(*mCloseBtn, [this] { OnClickClose(); });
  if (mBtn) AddClick(*mBtn, [this] { OnClickBtn(); });
  if (mRebindBtn) AddClick(*mRebindBtn, [this] { OnClickRebind(); });
}

void UI_CashOutAnyState::OnShow(const std::any& msg) {
  // The pointer form of any_cast gives null for a wrong or empty message instead of throwing.
  // Default arguments are then used, and the order lookup below decides whether the window can
  // stay open.
  const auto* args = std::any_cast<CashOutOrderArgs>(&msg);
  if (!args) LogUtil::Error("UI_CashOutAnyState opened without its order");
  mData = args ? *args : CashOutOrderArgs{};
  // The previous showing may have ended in the middle of a rebind; a leftover view here would make
  // the close button go back instead of closing.
  mPreState = CashOutViewState::None;
  mTaskData = CashOutTaskManager::Instance().GetTask(mData.TaskType, mData.Index);
  if (!mTaskData || !Tier()) {
    LogUtil::Error(fmt::format("UI_CashOutAnyState: no {} order for tier {}",
                               EnumName(mData.TaskType), mData.Index));
    CloseSelf();
    return;
  }
  ShowCard();
  Refresh();
  // Messages go out for other orders as well, so both the kind and the tier index must match
  // before the view is chosen again.
  EventCenter::Subscribe<CashOutTaskChangedMsg>(this, [this](const CashOutTaskChangedMsg& changed) {
    if (changed.Type == mData.TaskType && changed.NewData && changed.NewData->Index == mData.Index)
      Refresh();
  });
}

void UI_CashOutAnyState::OnHide() {
  EventCenter::Unsubscribe<CashOutTaskChangedMsg>(this);
  StopTimer();
}

// The account window may have paid the order's price in advance meanwhile: the requirement rows
// are drawn again from the order as it is now.
void UI_CashOutAnyState::OnReshow() {
  // SetView is called rather than Refresh, so the window stays on the requirements even if the
  // order has become ready meanwhile; OnClickPreTask handles that case on the next click.
  if (mTaskData && mCurState == CashOutViewState::PreTask) SetView(CashOutViewState::PreTask);
}

// Needs a valid tier: Tier() is dereferenced unchecked, and OnShow calls this only after testing
// it.
void UI_CashOutAnyState::ShowCard() {
  const std::string channel(EnumName(mData.CashOutType));
  ShowOrderPicture(mCard, "Card_" + channel);
  ShowOrderPicture(mIcon, "Icon_" + channel);
  if (mValue) mValue->SetText(MoneyFormat::FormatCashOutState(Tier()->CardValue, true));
}

void UI_CashOutAnyState::Refresh() {
  // The order is looked up again rather than reusing the stored pointer, and the view stays as it
  // is when the manager no longer has it.
  mTaskData = CashOutTaskManager::Instance().GetTask(mData.TaskType, mData.Index);
  if (!mTaskData) return;
  const CashOutTaskState state = mTaskData->GetState();
  // An order that has not started may show its requirements without an account. In any other state
  // the account comes first, so even a running stage gives way to the input view until one is
  // stored.
  if (state != CashOutTaskState::None && !HasAccount()) {
    SetView(CashOutViewState::InputInfo);
    return;
  }
  switch (state) {
    case CashOutTaskState::None:
      SetView(CashOutViewState::PreTask);
      break;
    case CashOutTaskState::CanCashOut:
      // Being ready at stage 0 means the first stage has yet to start, so the account is confirmed
      // first. At a later index the same state means a finished stage, which the task view shows
      // with its button ready to advance.
      SetView(mTaskData->TaskIndex == 0 ? CashOutViewState::ConfirmInfo : CashOutViewState::Task);
      break;
    case CashOutTaskState::Task:
      SetView(CashOutViewState::Task);
      break;
    case CashOutTaskState::TaskFail:
      SetView(CashOutViewState::Failed);
      break;
    case CashOutTaskState::Review:
      SetView(CashOutViewState::Review);
      break;
    case CashOutTaskState::NeedGem:
      CloseSelf();
      break;
  }
}

// Safe to call for the view already shown, which redraws it. With no order or tier the panels stay
// hidden, though mCurState already holds the new view.
void UI_CashOutAnyState::SetView(CashOutViewState view) {
  HidePanels();
  StopTimer();
  // Set before the drawing methods run, because StartTimer reads it to find out whether the first
  // update has switched the view.
  mCurState = view;
  SetActive(mRebindBtn ? &mRebindBtn->gameObject() : nullptr,
            view == CashOutViewState::ConfirmInfo);
  if (!mTaskData || !Tier()) return;
  switch (view) {
    case CashOutViewState::PreTask:
      ShowPreTask();
      break;
    case CashOutViewState::Task:
      ShowTask();
      break;
    case CashOutViewState::ConfirmInfo:
      ShowConfirmInfo();
      break;
    case CashOutViewState::InputInfo:
      ShowInputInfo();
      break;
    case CashOutViewState::Failed:
      SetActive(mFailedPanel, true);
      SetMainButtonText("redeem_task_btn_text1");
      break;
    case CashOutViewState::Review:
      ShowReview();
      break;
    default:
      break;
  }
}

void UI_CashOutAnyState::HidePanels() {
  for (engine::GameObject* panel :
       {mPreTaskPanel, mTaskPanel, mConfirmPanel, mInputPanel, mFailedPanel, mReviewPanel})
    SetActive(panel, false);
}

// The update runs once at once, so the panel does not stand for a second with old text. If that
// run finds the deadline past, it has already called SetView, whose StopTimer came too early to
// catch a timer added afterwards; hence the return before AddTimer.
void UI_CashOutAnyState::StartTimer(void (UI_CashOutAnyState::*update)()) {
  (this->*update)();
  if (mCurState == CashOutViewState::Failed) return;  // the update switched the view
  TimerManager::Instance().AddTimer(this, kTimerSeconds, 0, [this, update] { (this->*update)(); });
}

void UI_CashOutAnyState::StopTimer() {
  if (TimerManager::HasInstance()) TimerManager::Instance().RemoveTimer(this);
}

void UI_CashOutAnyState::ShowPreTask() {
  SetActive(mPreTaskPanel, true);
  SetMainButtonText("cash_out");
  // Held by value: Tier() returns a temporary optional, and a reference into it would dangle after
  // this statement.
  const CashOutTier tier = *Tier();
  const GameData* player = MainController::UserData();
  const int required = RequiredBalance(tier);
  const std::string requiredText = mData.TaskType == CashOutKind::Gold
                                       ? MoneyFormat::FormatThousands(required)
                                       : MoneyFormat::FormatCashOutState(required);
  SetOrderLabel(mRow1.des, "redeem_task_text1", {requiredText});
  if (mRow1.fill) mRow1.fill->SetFillAmount(OrderFill(Balance(), required));
  if (mRow1.count) mRow1.count->SetText(BalanceText(Balance()) + "/" + BalanceText(required));

  // The second row counts gems for a cash order and watched ads for the other two kinds. Gold
  // reads its ad count from the player's data, gift cards from the task manager's data; a missing
  // source counts as 0.
  int done = 0;
  int needed = tier.NeedAdNum;
  if (mData.TaskType == CashOutKind::Cash) {
    needed = tier.NeedGemNum;
    done = player ? player->GetGemTimesOutNewPlayerCash : 0;
    SetOrderLabel(mRow2.des, "redeem_page_text_new", {std::to_string(needed)});
  } else {
    const CashOutTasks* data = CashOutTaskManager::Instance().Data();
    if (mData.TaskType == CashOutKind::Gold)
      done = player ? player->WatchAdTimes : 0;
    else
      done = data ? data->WatchAdTimesOutNewPlayerAmazon : 0;
    SetOrderLabel(mRow2.des, "redeem_task_text2", {std::to_string(needed)});
  }
  if (mRow2.fill) mRow2.fill->SetFillAmount(OrderFill(done, needed));
  if (mRow2.count) mRow2.count->SetText(std::to_string(done) + "/" + std::to_string(needed));
  ShowPayStepRows();
}

// A cash order shows its balance row until it pays its price in advance, and its gem row from
// then on. Gold and gift-card orders pay when their first stage starts, so both rows show.
void UI_CashOutAnyState::ShowPayStepRows() {
  // For a cash order exactly one of the two rows shows, switched by DeleteCash, so PayInAdvance
  // has to redraw the view after setting it.
  const bool cash = mData.TaskType == CashOutKind::Cash;
  SetActive(mRow1.root, !cash || !mTaskData->DeleteCash);
  SetActive(mRow2.root, !cash || mTaskData->DeleteCash);
}

void UI_CashOutAnyState::ShowTask() {
  SetActive(mTaskPanel, true);
  SetMainButtonText("cash_out");
  const int stage = mTaskData->TaskIndex;
  const char* des = stage == 2   ? "redeem_task_text16"
                    : stage == 3 ? "redeem_task_text19"
                                 : "redeem_task_text7";
  // Whole hours only, as the division drops the rest: 7200 seconds give 2, and 5400 give 1.
  const int hours = CashOutTier::StageValue(Tier()->TaskDurTime, stage) / kOrderSecondsPerHour;
  SetOrderLabel(mTaskRow.des, des, {std::to_string(hours), std::to_string(StageAds())});
  ShowStageProgress(mTaskRow, StageAds());
  // A finished stage gets a fixed text and no timer, so UpdateTaskTime cannot turn it into a
  // failed one once its deadline passes.
  if (mTaskData->GetState() == CashOutTaskState::CanCashOut)
    SetOrderLabel(mTaskTime, "redeem_task_text20");
  else
    StartTimer(&UI_CashOutAnyState::UpdateTaskTime);
}

// Ads watched below the stage's count change no state, so the count is drawn again with the time.
void UI_CashOutAnyState::UpdateTaskTime() {
  if (!mTaskData) return;
  // Checked before anything is drawn. SetView also removes the timer that made this call, so no
  // further tick follows for the failed stage.
  if (TimeFormat::IsPast(mTaskData->EndTime)) {
    SetView(CashOutViewState::Failed);
    return;
  }
  ShowStageProgress(mTaskRow, StageAds());
  SetOrderLabel(mTaskTime, "redeem_task_text8",
                {TimeFormat::FormatCountdownHms(mTaskData->EndTime)});
}

void UI_CashOutAnyState::ShowConfirmInfo() {
  SetActive(mConfirmPanel, true);
  SetMainButtonText("continue_text");
  if (mAccountText)
    mAccountText->SetText(CashOutTaskManager::Instance().GetCashOutInfo(mData.CashOutType));
}

void UI_CashOutAnyState::ShowInputInfo() {
  SetActive(mInputPanel, true);
  SetMainButtonText("continue_text");
  // Emptied at each showing, so a rejected or abandoned entry from an earlier visit does not come
  // back.
  if (mInput1) mInput1->SetText("");
  if (mInput2) mInput2->SetText("");
}

void UI_CashOutAnyState::ShowReview() {
  SetActive(mReviewPanel, true);
  SetMainButtonText("cash_out");
  SetOrderLabel(mReviewRow.des, "redeem_task_text18", {std::to_string(ReviewAds())});
  StartTimer(&UI_CashOutAnyState::UpdateReviewTime);
}

// Unlike UpdateTaskTime this does not switch the view when the time is up; the order's own change
// of state does that through Refresh.
void UI_CashOutAnyState::UpdateReviewTime() {
  if (!mTaskData) return;
  ShowStageProgress(mReviewRow, ReviewAds());
  SetOrderLabel(mReviewTime, "redeem_task_text8",
                {TimeFormat::FormatCountdownDhms(mTaskData->EndTime)});
}

// Reads mTaskData unchecked, so callers must have tested it, as SetView and both timer updates do.
void UI_CashOutAnyState::ShowStageProgress(const ProgressRow& row, int needed) {
  if (row.fill) row.fill->SetFillAmount(OrderFill(mTaskData->AdNum, needed));
  if (row.count)
    row.count->SetText(std::to_string(mTaskData->AdNum) + "/" + std::to_string(needed));
}

int UI_CashOutAnyState::StageAds() const {
  return CashOutTier::StageValue(Tier()->TaskNeedAd, mTaskData->TaskIndex);
}

int UI_CashOutAnyState::ReviewAds() const {
  return CashOutTier::StageValue(Tier()->ReviewNeedAd, mTaskData->TaskIndex);
}

void UI_CashOutAnyState::OnClickBtn() {
  // Fetched again because the order may have changed since the view was drawn. The handlers called
  // below rely on this check and do not repeat it for mTaskData.
  mTaskData = CashOutTaskManager::Instance().GetTask(mData.TaskType, mData.Index);
  if (!mTaskData || !Tier()) return;
  switch (mCurState) {
    case CashOutViewState::PreTask:
      OnClickPreTask();
      break;
    case CashOutViewState::Task:
      if (mTaskData->GetState() == CashOutTaskState::CanCashOut)
        AdvanceOrder();
      else
        MainController::ShowTip(MainController::GetText(LanguageEnum::redeem_task_text10));
      break;
    case CashOutViewState::ConfirmInfo:
      OnClickConfirmInfo();
      break;
    case CashOutViewState::InputInfo:
      OnClickInputInfo();
      break;
    case CashOutViewState::Failed:
      OnClickFailed();
      break;
    case CashOutViewState::Review:
      MainController::ShowTip(MainController::GetText(LanguageEnum::redeem_task_text14));
      break;
    default:
      break;
  }
}

void UI_CashOutAnyState::OnClickPreTask() {
  // The order can become ready while its requirements are still on screen. With an account stored
  // it starts here directly and skips the confirm view.
  if (mTaskData->GetState() == CashOutTaskState::CanCashOut) {
    if (!HasAccount()) {
      UIManager::Instance().OpenWindow(kEditInfoWindow, *mTaskData, nullptr, false);
      return;
    }
    AdvanceOrder();
    SetView(CashOutViewState::Task);
    return;
  }
  // Gold and gift-card orders get ready by themselves once their requirement is met.
  const bool rowFull = Balance() >= RequiredBalance(*Tier());
  // Only an unpaid cash order with enough balance gets past this. With a price of 1000, a balance
  // of 900 brings the tip and 1000 goes on to pay; once paid, the click brings the tip again until
  // the order is ready.
  if (mData.TaskType != CashOutKind::Cash || !rowFull || mTaskData->DeleteCash) {
    MainController::ShowTip(MainController::GetText(LanguageEnum::redeem_task_text10));
    return;
  }
  if (!HasAccount()) {
    UIManager::Instance().OpenWindow(kEditInfoWindow, *mTaskData, nullptr, false);
    return;
  }
  PayInAdvance();
}

// The flag goes first: the balance change re-checks the cash orders, and this one counts as paid.
void UI_CashOutAnyState::PayInAdvance() {
  mTaskData->DeleteCash = true;
  // Paying binds the account to this tier, as paying in the account window does: the gem chips
  // the order waits for count only once a tier is bound.
  if (GameData* player = MainController::UserData()) player->CashOutBindIndex = mData.Index;
  SaveManager::Instance().AddReward(RewardType::Cash, -Tier()->CardValue);
  EventCenter::Send(CashDeductedMsg{mData.Index});
  // The balance change and the message above may already have moved the window to another view
  // through Refresh. The requirements are redrawn only if they are still showing, to swap the
  // balance row for the gem row.
  if (mCurState == CashOutViewState::PreTask) SetView(CashOutViewState::PreTask);
}

// Only an order waiting at stage 0 is advanced. One that came here because its account was missing
// or rebound keeps its stage, and Refresh returns it to the view its state calls for.
void UI_CashOutAnyState::OnClickConfirmInfo() {
  if (mTaskData->TaskIndex == 0 && mTaskData->GetState() == CashOutTaskState::CanCashOut)
    AdvanceOrder();
  Refresh();
}

void UI_CashOutAnyState::OnClickInputInfo() {
  std::optional<std::string> account =
      CashOutAccount::Accept(mInput1 ? mInput1->text() : "", mInput2 ? mInput2->text() : "");
  // A rejected entry leaves the view and both fields as they are, so the player can correct them.
  if (!account) {
    MainController::ShowTip(MainController::GetText(LanguageEnum::account_err_tips));
    return;
  }
  CashOutTaskManager::Instance().SetCashOutInfo(mData.CashOutType, *account);
  // Clears the way back set by OnClickRebind: after a successful entry, closing on the confirm
  // view closes the window.
  mPreState = CashOutViewState::None;
  SetView(CashOutViewState::ConfirmInfo);
}

// A stage whose deadline has just passed is still running until the manager's next tick fails
// it; restarting it before then would count as finishing it.
void UI_CashOutAnyState::OnClickFailed() {
  if (mTaskData->GetState() != CashOutTaskState::TaskFail) {
    Refresh();
    return;
  }
  AdvanceOrder();
  SetView(CashOutViewState::Task);
}

void UI_CashOutAnyState::OnClickRebind() {
  mPreState = CashOutViewState::ConfirmInfo;
  SetView(CashOutViewState::InputInfo);
}

void UI_CashOutAnyState::OnClickClose() {
  if (mPreState == CashOutViewState::None) {
    CloseSelf();
    return;
  }
  const CashOutViewState back = mPreState;
  // Cleared before the switch, so the step back happens once and the next click on close ends the
  // window.
  mPreState = CashOutViewState::None;
  SetView(back);
}

void UI_CashOutAnyState::AdvanceOrder() {
  // Keeps the pointer that Advance returns in place of the old one; SetView tests it for null
  // before drawing.
  mTaskData = CashOutTaskManager::Instance().Advance(mData.TaskType, mData.Index, true);
}

bool UI_CashOutAnyState::HasAccount() const {
  return !CashOutTaskManager::Instance().GetCashOutInfo(mData.CashOutType).empty();
}

std::optional<CashOutTier> UI_CashOutAnyState::Tier() const {
  return CashOutTier::Find(mData.TaskType, mData.Index);
}

// Gold has a price of its own, apart from the card's value. The other kinds pay the card's value
// itself, so it can be compared directly with Balance().
int UI_CashOutAnyState::RequiredBalance(const CashOutTier& tier) const {
  return mData.TaskType == CashOutKind::Gold ? tier.NeedGold : tier.CardValue;
}

// Without player data the balance is 0, so the bar stays empty and any price above 0 counts as not
// met.
int UI_CashOutAnyState::Balance() const {
  const GameData* player = MainController::UserData();
  if (!player) return 0;
  switch (mData.TaskType) {
    case CashOutKind::Gold:
      return player->Gold;
    case CashOutKind::Cash:
      return player->Cash;
    case CashOutKind::Amazon:
      return player->Amazon;
  }
  return 0;
}

std::string UI_CashOutAnyState::BalanceText(int amount) const {
  return mData.TaskType == CashOutKind::Gold ? MoneyFormat::FormatThousands(amount)
                                             : MoneyFormat::FormatCashOutState(amount);
}

void UI_CashOutAnyState::SetMainButtonText(const char* key) {
  if (mBtnLabel) mBtnLabel->SetKey(key);
}
