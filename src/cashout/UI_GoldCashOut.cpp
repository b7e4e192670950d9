#include "cashout/UI_GoldCashOut.h"

#include <string>

#include "cashout/CashOutWindowParts.h"
#include "cashout/PayChannelList.h"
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

void UI_GoldCashOut::OnInit() {
  engine::GameObject& root = gameObject();
  mGemNum = FindChild<engine::Text>(root, "UpLayer/GemBadge/Num");
  mGoldNum = FindChild<engine::Text>(root, "UpLayer/GoldBadge/Num");
  mItem = root.Find("Cards/Mask/Content/Item");
  mList = root.Find("Channels/Mask/List");
  mToggle = root.Find("Channels/Mask/List/Toggle");
  if (auto* back = FindChild<engine::Button>(root, "UpLayer/BackButton"))
    AddClick(*back, [this] { CloseSelf(); });
  mChannels = PayChannelList::ForGoldCards();
  mToggles = CashOutWindowParts::BuildToggles(mToggle, mChannels,
                                              [this](int index) { OnSelectChannel(index); });
}

void UI_GoldCashOut::OnShow(const std::any&) {
  RefreshBalances();
  BuildCards();
  EventCenter::Subscribe<CashOutTaskChangedMsg>(this, [this](const CashOutTaskChangedMsg& msg) {
    if (msg.Type == CashOutKind::Gold) BuildCards();
  });
  EventCenter::Subscribe<GoldChangedMsg>(this,
                                         [this](const GoldChangedMsg&) { RefreshBalances(); });
}

void UI_GoldCashOut::OnHide() {
  EventCenter::Unsubscribe<CashOutTaskChangedMsg>(this);
  EventCenter::Unsubscribe<GoldChangedMsg>(this);
  TimerManager::Instance().RemoveTimer(this);
}

void UI_GoldCashOut::OnLanguageChange() {
  if (gameObject().activeSelf()) BuildCards();
}

PayChannel UI_GoldCashOut::CurChannel() const {
  return mCurIndex >= 0 && static_cast<size_t>(mCurIndex) < mChannels.size()
             ? mChannels[static_cast<size_t>(mCurIndex)]
             : PayChannel::GooglePlay;
}

void UI_GoldCashOut::BuildCards() {
  CashOutWindowParts::BuildCards(mItem, CashOutKind::Gold, CurChannel(), mItems);
  // The running stages' times count down from the moment the cards were drawn.
  CashOutWindowParts::StartCountdowns(this, mItems);
}

void UI_GoldCashOut::RefreshBalances() {
  const GameData* data = MainController::UserData();
  if (!data) return;
  if (mGemNum) mGemNum->SetText(std::to_string(data->Gem));
  if (mGoldNum) mGoldNum->SetText(MoneyFormat::FormatThousands(data->Gold));
}

void UI_GoldCashOut::OnSelectChannel(int index) {
  mCurIndex = index;
  MainController::PlayClickSound();
  for (GoldCashOutItem* item : mItems) item->SetChannel(CurChannel());
}
