#include "cashout/UI_NewPlayerActive.h"

#include <optional>
#include <string>

#include "cashout/CashOutKind.h"
#include "cashout/CashOutOrderArgs.h"
#include "cashout/CashOutTaskManager.h"
#include "cashout/UI_NewPlayerEditInfo.h"
#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimeFormat.h"
#include "core/runtime/TimerManager.h"
#include "core/save/GameData.h"
#include "core/tables/records/NewPlayerActive_Record.h"
#include "core/text/LanguageLabel.h"
#include "core/text/LanguageManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UIManager.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/AdShowHelper.h"

namespace {

constexpr const char* kNewPlayerCardsAtlas = "AFixCashoutCards";

int NewPlayerGoal() {
  auto rows = MainController::GetConfigRows<NewPlayerActive_Record>();
  return rows && !rows->empty() ? rows->front()->NeedCash() : 0;
}

}  // namespace

void UI_NewPlayerActive::OnInit() {
  FindParts();
  if (mCloseBtn) AddClick(*mCloseBtn, [this] { CloseSelf(); });
  if (mMainBtn) AddClick(*mMainBtn, [this] { OnClickMainBtn(); });
  mNeedCash = NewPlayerGoal();
  ShowChannelIcon();
  if (mDesLabel) mDesLabel->SetParams({MoneyFormat::FormatCash(mNeedCash)});
}

void UI_NewPlayerActive::FindParts() {
  engine::GameObject& root = gameObject();
  mCloseBtn = FindChild<engine::Button>(root, "Panel/CloseBtn");
  mMainBtn = FindChild<engine::Button>(root, "Panel/MainBtn");
  mBalanceText = FindChild<engine::Text>(root, "Panel/Wallet/Balance");
  mProgress = FindChild<engine::Image>(root, "Panel/Wallet/Progress/Fill");
  mChannelIcon = FindChild<engine::Image>(root, "Panel/Wallet/Icon");
  mTimeText = FindChild<engine::Text>(root, "Panel/Time/Text");
  mDesLabel = FindChild<LanguageLabel>(root, "Panel/Des");
}

void UI_NewPlayerActive::ShowChannelIcon() {
  if (!mChannelIcon) return;
  const std::string name = "Icon_" + MainController::LanguageMgr().GetPayoutName();
  const engine::Sprite* sprite = ResLoader::Instance().GetSprite(kNewPlayerCardsAtlas, name);
  mChannelIcon->SetSprite(sprite);
  mChannelIcon->gameObject().SetActive(sprite != nullptr);
}

void UI_NewPlayerActive::OnShow(const std::any& /*msg*/) {
  AdShowHelper::InitBanner(kBannerPlacement);
  mShownInActivity = CashOutTaskManager::Instance().IsNewPlayer();
  ShowBalance();
  ShowTimeLeft();
  TimerManager::Instance().AddTimer(this, kCountdownInterval, 0, [this] { ShowTimeLeft(); });
}

void UI_NewPlayerActive::ShowBalance() {
  const GameData* data = MainController::UserData();
  const int cash = data ? data->Cash : 0;
  if (mBalanceText)
    mBalanceText->SetText(MoneyFormat::FormatCash(cash) + "/" + MoneyFormat::FormatCash(mNeedCash));
  if (mProgress)
    mProgress->SetFillAmount(
        mNeedCash > 0 ? static_cast<float>(cash) / static_cast<float>(mNeedCash) : 1.f);
}

// The activity's end is the player record's, which also decides whether the activity runs.
void UI_NewPlayerActive::ShowTimeLeft() {
  const GameData* data = MainController::UserData();
  if (!mTimeText || !data) return;
  mTimeText->SetText(
      TimeFormat::FormatHmsHundredths(TimeFormat::MillisecondsUntil(data->NewPlayerActiveEndTime)));
}

bool UI_NewPlayerActive::AsksForTheGoal() const {
  if (CashOutTaskManager::Instance().IsNewPlayer()) return true;
  const GameData* data = MainController::UserData();
  return mShownInActivity && data && data->Cash < mNeedCash && data->CashOutBindIndex < 0;
}

void UI_NewPlayerActive::OnClickMainBtn() {
  CashOutTaskManager& manager = CashOutTaskManager::Instance();
  if (AsksForTheGoal()) {
    MainController::ShowTip(MainController::GetText(LanguageEnum::get_money_window_text3,
                                                    {MoneyFormat::FormatCash(mNeedCash, true)}));
    return;
  }
  std::optional<PayChannel> channel = manager.BoundChannel();
  if (!channel) {
    MainController::OpenWindow<UI_NewPlayerEditInfo>();
    return;
  }
  CloseSelf();
  MainController::UIMgr().OpenWindow(kOrderWindow, CashOutOrderArgs{*channel, CashOutKind::Cash, 0},
                                     nullptr, false);
}

void UI_NewPlayerActive::OnHide() {
  TimerManager::Instance().RemoveTimer(this);
  const GameData* data = MainController::UserData();
  if (data && data->GuideStep == kGuideWaitingStep)
    EventCenter::SendNew<NewPlayerActiveClosedMsg>();
}
