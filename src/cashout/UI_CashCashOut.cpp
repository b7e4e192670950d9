/*
 * Runs the cash window: a strip of channel toggles, a card per cash tier and the cash balance.
 * mCurIndex ties them together: it is an index into mChannels and mToggles alike, and the cards
 * are given the channel it points to. OnShow takes it from the bound account, a tapped toggle
 * changes it afterwards, and messages redraw the cards or the balance while the window is shown.
 */
#include "cashout/UI_CashCashOut.h"

#include <algorithm>
#include <optional>

#include "cashout/CashOutTaskManager.h"
#include "cashout/CashOutWindowParts.h"
#include "cashout/PayChannelList.h"
#include "cashout/UI_CashOutHelp.h"
#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/TimerManager.h"
#include "core/save/GameData.h"
#include "core/text/LanguageManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UI_CashCashOut::OnInit() {
  // The parts come first, because BuildToggles needs mToggle; mChannels has to be filled before it
  // as well.
  FindParts();
  BindButtons();
  mChannels = PayChannelList::ForCountry(LanguageManager::Instance().CountryCode());
  mToggles = CashOutWindowParts::BuildToggles(mToggle, mChannels,
                                              [this](int index) { OnSelectChannel(index); });
}

void UI_CashCashOut::FindParts() {
  engine::GameObject& root = gameObject();
  mCashNum = FindChild<engine::Text>(root, "UpLayer/CashBadge/Num");
  mItem = root.Find("Cards/Mask/Content/Item");
  mList = root.Find("Channels/Mask/List");
  mToggle = root.Find("Channels/Mask/List/Toggle");
}

void UI_CashCashOut::BindButtons() {
  if (auto* back = FindChild<engine::Button>(gameObject(), "UpLayer/BackButton"))
    AddClick(*back, [this] { CloseSelf(); });
  if (auto* help = FindChild<engine::Button>(gameObject(), "UpLayer/HelpButton"))
    AddClick(*help, [] { MainController::OpenWindow<UI_CashOutHelp>(); });
}

void UI_CashCashOut::OnShow(const std::any&) {
  // Set before BuildCards runs, which passes the current channel to every card.
  mCurIndex = BoundChannelIndex();
  // Selecting is silent, so OnSelectChannel does not run and no click sound is played on opening.
  CashOutWindowParts::SelectToggle(mToggles, mCurIndex);
  CashOutWindowParts::ScrollStrip(mList, mCurIndex);
  EventCenter::Subscribe<CashOutTaskChangedMsg>(this, [this](const CashOutTaskChangedMsg& msg) {
    if (msg.Type == CashOutKind::Cash) BuildCards();
  });
  EventCenter::Subscribe<CashChangedMsg>(this, [this](const CashChangedMsg&) { RefreshCash(); });
  EventCenter::Subscribe<CashDeductedMsg>(
      this, [this](const CashDeductedMsg& msg) { OnCashDeducted(msg.Index); });
  BuildCards();
  RefreshCash();
}

void UI_CashCashOut::OnHide() {
  EventCenter::Unsubscribe<CashOutTaskChangedMsg>(this);
  EventCenter::Unsubscribe<CashChangedMsg>(this);
  EventCenter::Unsubscribe<CashDeductedMsg>(this);
  TimerManager::Instance().RemoveTimer(this);
}

void UI_CashCashOut::OnLanguageChange() {
  if (gameObject().activeSelf()) BuildCards();
}

// The first channel when no account is bound or its channel is not offered here.
int UI_CashCashOut::BoundChannelIndex() const {
  const std::optional<PayChannel> bound = CashOutTaskManager::Instance().BoundChannel();
  if (!bound) return 0;
  auto found = std::find(mChannels.begin(), mChannels.end(), *bound);
  // With Paypal, PayPay and Npay on offer, a bound Npay gives 2 and a bound Steam gives 0.
  return found == mChannels.end() ? 0 : static_cast<int>(found - mChannels.begin());
}

PayChannel UI_CashCashOut::CurChannel() const {
  // An index outside the list answers Paypal instead of reading past the end.
  return mCurIndex >= 0 && static_cast<size_t>(mCurIndex) < mChannels.size()
             ? mChannels[static_cast<size_t>(mCurIndex)]
             : PayChannel::Paypal;
}

void UI_CashCashOut::BuildCards() {
  CashOutWindowParts::BuildCards(mItem, CashOutKind::Cash, CurChannel(), mItems);
  // The running stages' times count down from the moment the cards were drawn.
  CashOutWindowParts::StartCountdowns(this, mItems);
}

void UI_CashCashOut::RefreshCash() {
  const GameData* data = MainController::UserData();
  if (mCashNum && data) mCashNum->SetText(MoneyFormat::FormatCash(data->Cash));
}

void UI_CashCashOut::OnSelectChannel(int index) {
  mCurIndex = index;
  MainController::PlayClickSound();
  // The cards only switch channel here; they are not rebuilt, so the countdown keeps running.
  // mCurIndex has to be set first, because CurChannel reads it.
  for (CashCashOutItem* item : mItems) item->SetChannel(CurChannel());
}

void UI_CashCashOut::OnCashDeducted(int index) {
  // The index is a tier's place, which is the card's place in mItems as well; one outside the list
  // tags nothing, but the cards are still rebuilt.
  if (index >= 0 && static_cast<size_t>(index) < mItems.size())
    mItems[static_cast<size_t>(index)]->ShowStateTag();
  BuildCards();
}
