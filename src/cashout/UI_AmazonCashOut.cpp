/*
 * Runs the gift-card window: OnInit finds the parts and binds the buttons, OnShow draws cards and
 * balance and subscribes to their changes, and OnHide undoes the subscriptions and the countdown
 * timer. A part that is not found stays null, and the code that uses it tests for that.
 */
#include "cashout/UI_AmazonCashOut.h"

#include "cashout/CashOutWindowParts.h"
#include "cashout/UI_CashOutHelp.h"
#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/TimerManager.h"
#include "core/save/GameData.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UI_AmazonCashOut::OnInit() {
  engine::GameObject& root = gameObject();
  mAmazonNum = FindChild<engine::Text>(root, "UpLayer/AmazonBadge/Num");
  mItem = root.Find("Cards/Mask/Content/Item");
  if (auto* back = FindChild<engine::Button>(root, "UpLayer/BackButton"))
    AddClick(*back, [this] { CloseSelf(); });
  if (auto* help = FindChild<engine::Button>(root, "UpLayer/HelpButton"))
    AddClick(*help, [] { MainController::OpenWindow<UI_CashOutHelp>(); });
}

void UI_AmazonCashOut::OnShow(const std::any&) {
  BuildCards();
  RefreshAmazon();
  EventCenter::Subscribe<CashOutTaskChangedMsg>(this, [this](const CashOutTaskChangedMsg& msg) {
    // The message carries the kind of the changed order; gold and cash changes do not concern
    // these cards.
    if (msg.Type == CashOutKind::Amazon) BuildCards();
  });
  EventCenter::Subscribe<AmazonChangedMsg>(this,
                                           [this](const AmazonChangedMsg&) { RefreshAmazon(); });
}

void UI_AmazonCashOut::OnHide() {
  EventCenter::Unsubscribe<CashOutTaskChangedMsg>(this);
  EventCenter::Unsubscribe<AmazonChangedMsg>(this);
  // The timer's callback holds a reference to mItems, so it must not outlive the window.
  TimerManager::Instance().RemoveTimer(this);
}

void UI_AmazonCashOut::OnLanguageChange() {
  // A hidden window can skip this, since OnShow builds the cards anew.
  if (gameObject().activeSelf()) BuildCards();
}

void UI_AmazonCashOut::BuildCards() {
  CashOutWindowParts::BuildCards(mItem, CashOutKind::Amazon, PayChannel::Amazon, mItems);
  // The running stages' times count down from the moment the cards were drawn.
  CashOutWindowParts::StartCountdowns(this, mItems);
}

void UI_AmazonCashOut::RefreshAmazon() {
  const GameData* data = MainController::UserData();
  if (mAmazonNum && data) mAmazonNum->SetText(MoneyFormat::FormatAmazon(data->Amazon));
}
