#include "merge/NewbieGuide.h"

#include "core/controller/MainController.h"
#include "core/effects/InputController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/TimerManager.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/scene/GameObject.h"
#include "merge/ChipItem.h"
#include "merge/UI_Game_Merge.h"
#include "merge/UI_Guide.h"

namespace {

int GuideStep() {
  const GameData* data = MainController::UserData();
  return data ? data->GuideStep : NewbieGuide::kDoneStep;
}

void SetGuideStep(int step) {
  if (GameData* data = MainController::UserData()) data->GuideStep = step;
}

// The guide window while it shows; null otherwise.
UI_Guide* ShowingGuide() {
  UIManager& ui = MainController::UIMgr();
  if (!ui.IsLoaded("UI_Guide")) return nullptr;
  auto* guide = dynamic_cast<UI_Guide*>(ui.GetLoadedWindow("UI_Guide"));
  return guide && guide->gameObject().activeSelf() ? guide : nullptr;
}

}  // namespace

void NewbieGuide::SkipInterruptedGuide() {
  const int step = GuideStep();
  if (step >= kCashGuideStep && step <= kFinishStep) SetGuideStep(kDoneStep);
}

bool NewbieGuide::AllowsSwipe(int nDisX, int nDisY) {
  const int step = GuideStep();
  if (step == kDrag1Step) return nDisX > 0;
  if (step == kDrag2Step) return nDisY > 0;
  return true;
}

void NewbieGuide::OnBoardBuilt() {
  GameData* data = MainController::UserData();
  if (!data) return;
  if (data->GuideStep == 0 && (!MainController::IsPackB() || data->FirstGetCash))
    data->GuideStep = kDrag1Step;
  if (data->GuideStep == kDrag1Step) StartDragGuideNextFrame();
}

// The first board is built while the window is being set up, before it stands in its layer and
// while it is still inactive (a task it owned would end at once).
void NewbieGuide::StartDragGuideNextFrame() {
  engine::Engine::Current().tasks().Start(StartDragGuideAfterFrame(&mWindow), nullptr,
                                          "drag guide");
}

engine::Task NewbieGuide::StartDragGuideAfterFrame(engine::Weak<UI_Game_Merge> window) {
  co_await engine::NextFrame{};
  UI_Game_Merge* game = window.Get();
  if (game && GuideStep() == kDrag1Step && !ShowingGuide()) game->guide().StartDragGuide();
}

void NewbieGuide::StartDragGuide() {
  CloseShowingGuide();
  mWindow.SetAllChipTouch(false);
  LiftChips({ChipCell{1, 4}, ChipCell{2, 4}, ChipCell{3, 4}, ChipCell{4, 4}});
  ShowGuide(GuideType::Drag1, BoardRect());
}

void NewbieGuide::OnChipsSwapped() {
  if (GuideStep() == kDrag1Step) mWindow.SetAllChipTouch(false);
}

// The merged chips have left the catcher already: recycling puts a chip back on the board node.
void NewbieGuide::OnChipsFell() {
  const int step = GuideStep();
  if (step != kDrag1Step && step != kDrag2Step) return;
  PutLiftedChipsBack();
  SetGuideStep(step + 1);
}

void NewbieGuide::OnChipsRefilled() {
  const int step = GuideStep();
  if (step == kDrag2Step) StartSecondDragGuide();
  if (step == kFinishStep) FinishBoardGuide();
}

// A chip that merged or came down since the first step has its touch area on again: only the
// chip to swipe may take the press.
void NewbieGuide::StartSecondDragGuide() {
  CloseShowingGuide();
  mWindow.SetAllChipTouch(false);
  LiftChips({ChipCell{2, 1}, ChipCell{2, 2}, ChipCell{0, 2}, ChipCell{1, 2}});
  ShowGuide(GuideType::Drag2, BoardRect());
}

void NewbieGuide::FinishBoardGuide() {
  mWindow.SetAllChipTouch(true);
  ReturnInputCatcher();
  SetGuideStep(kDoneStep);
  CloseShowingGuide();
}

// The first cell's chip is the one the step swipes; the second is where the hand points to.
void NewbieGuide::LiftChips(const std::array<ChipCell, 4>& cells) {
  engine::GameObject* catcher = InputCatcher();
  if (!catcher) return;
  for (ChipCell cell : cells)
    if (ChipItem* view = mWindow.ViewAt(cell)) view->gameObject().SetParent(catcher);
  if (ChipItem* first = mWindow.ViewAt(cells[0])) first->SetTouchEnable(true);
}

void NewbieGuide::PutLiftedChipsBack() {
  engine::GameObject* catcher = InputCatcher();
  engine::GameObject* board = mWindow.BoardObject();
  if (!catcher || !board) return;
  while (catcher->childCount() > 0) catcher->GetChild(catcher->childCount() - 1)->SetParent(board);
}

// The board rectangle stands where the board does: pack B raises the board.
engine::GameObject* NewbieGuide::BoardRect() const {
  engine::GameObject* rect = mWindow.gameObject().Find(kRectPath);
  const engine::GameObject* board = mWindow.gameObject().Find(kBoardPath);
  if (rect && board) rect->transform().SetPosition(board->transform().position());
  return rect;
}

void NewbieGuide::ShowGuide(GuideType type, engine::GameObject* target) {
  MainController::OpenWindow<UI_Guide>(GuideArgs{type, target});
}

// One showing at a time: the window manager keeps one entry of the guide window.
void NewbieGuide::CloseShowingGuide() {
  if (UI_Guide* guide = ShowingGuide()) MainController::UIMgr().CloseWindowNow(guide, false);
}

engine::GameObject* NewbieGuide::LiftInputCatcher(engine::GameObject& guideWindow) {
  engine::GameObject* catcher = InputCatcher();
  if (!catcher) return nullptr;
  if (!mCatcherLifted) {
    engine::RectTransform& t = catcher->transform();
    mCatcherHome = {catcher->parent(), catcher->GetSiblingIndex(), t.anchorMin(),
                    t.anchorMax(),     t.anchoredPosition(),       t.sizeDelta(),
                    t.localScale()};
    mCatcherLifted = true;
  }
  catcher->SetParent(&guideWindow, true);
  catcher->transform().SetLocalScale({1, 1});
  return catcher;
}

void NewbieGuide::ReturnInputCatcher() {
  engine::GameObject* catcher = InputCatcher();
  engine::GameObject* home = mCatcherHome.parent.Get();
  if (!mCatcherLifted || !catcher || !home) return;
  mCatcherLifted = false;
  catcher->SetParent(home);
  catcher->SetSiblingIndex(mCatcherHome.siblingIndex);
  engine::RectTransform& t = catcher->transform();
  t.SetAnchors(mCatcherHome.anchorMin, mCatcherHome.anchorMax);
  t.SetAnchoredPosition(mCatcherHome.anchoredPosition);
  t.SetSizeDelta(mCatcherHome.sizeDelta);
  t.SetLocalScale(mCatcherHome.localScale);
}

engine::GameObject* NewbieGuide::InputCatcher() const {
  InputController* input = mWindow.inputCatcher();
  return input ? &input->gameObject() : nullptr;
}

void NewbieGuide::SubscribeCashOutGuide() {
  EventCenter::Subscribe<ShowCashOutGuideMsg>(
      &mWindow, [this](const ShowCashOutGuideMsg& msg) { OnShowCashOutGuide(msg); });
}

void NewbieGuide::SubscribeWhileShown() {
  EventCenter::Subscribe<GuideClosedMsg>(&mWindow,
                                         [this](const GuideClosedMsg& msg) { OnGuideClosed(msg); });
  EventCenter::Subscribe<NewPlayerActiveClosedMsg>(
      &mWindow, [this](const NewPlayerActiveClosedMsg&) { StartDragGuide(); });
}

void NewbieGuide::UnsubscribeWhileShown() {
  EventCenter::Unsubscribe<GuideClosedMsg>(&mWindow);
  EventCenter::Unsubscribe<NewPlayerActiveClosedMsg>(&mWindow);
}

void NewbieGuide::OnShowCashOutGuide(const ShowCashOutGuideMsg& msg) {
  if (msg.guideType == GuideType::Cashout_Cash)
    ShowCashGuide();
  else
    WaitToShowAmazonGuide();
}

// The cash guide shows once.
void NewbieGuide::ShowCashGuide() {
  GameData* data = MainController::UserData();
  if (!data || data->FirstGetCash) return;
  data->FirstGetCash = true;
  ShowGuide(GuideType::Cashout_Cash, mWindow.gameObject().Find(kPaypalImagePath));
  ++data->GuideStep;
}

// The gift-card guide waits for a screen without popups, and for the other guides to be over:
// the guide window shows one guide at a time.
void NewbieGuide::WaitToShowAmazonGuide() {
  engine::GameObject* button = mWindow.gameObject().Find(kAmazonButtonPath);
  if (!button) return;
  TimerManager::Instance().AddTimer(button, kAmazonGuideCheckSeconds, 0, [this, button] {
    if (MainController::IsAnyPopupOpen() || IsGuideBusy()) return;
    TimerManager::Instance().RemoveTimer(button);
    if (GameData* data = MainController::UserData()) data->FirstGetAmazon = true;
    ShowGuide(GuideType::Cashout_Amazon, button);
  });
}

bool NewbieGuide::IsGuideBusy() {
  const int step = GuideStep();
  return ShowingGuide() || (step >= kCashGuideStep && step <= kFinishStep);
}

// A tap in the hole of a cash-out guide does what a tap on the button under it does. The
// new-player activity, once closed, starts the guided swipes; when it cannot open they start at
// once (in the next frame: the guide window is still closing).
void NewbieGuide::OnGuideClosed(const GuideClosedMsg& msg) {
  if (!msg.IsClickGuideArea || !MainController::IsPackB()) return;
  UIManager& ui = MainController::UIMgr();
  if (msg.guideType == GuideType::Cashout_Amazon) ui.OpenWindow(kAmazonCashOut, {}, nullptr, false);
  if (msg.guideType != GuideType::Cashout_Cash) return;
  if (!ui.OpenWindow(kNewPlayerActive, {}, nullptr, false) && GuideStep() == kDrag1Step)
    StartDragGuideNextFrame();
}
