#include "cashout/UI_NewPlayerEditInfo.h"

#include "cashout/CashOutAccount.h"
#include "cashout/CashOutOrderArgs.h"
#include "cashout/CashOutTaskManager.h"
#include "cashout/CashOutTier.h"
#include "cashout/PayChannelList.h"
#include "core/controller/MainController.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/text/LanguageManager.h"
#include "core/windows/MySelector.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "monetisation/StaManager.h"

namespace {

constexpr const char* kEditInfoCardsAtlas = "AFixCashoutCards";

void ShowEditInfoTip(LanguageEnum key) {
  MainController::ShowTip(MainController::GetText(key));
}

}  // namespace

void UI_NewPlayerEditInfo::OnInit() {
  FindParts();
  if (mCloseBtn) AddClick(*mCloseBtn, [this] { CloseSelf(); });
  if (mConfirmBtn) AddClick(*mConfirmBtn, [this] { OnClickConfirm(); });
  for (engine::InputField* input : {mInput1, mInput2})
    if (input) input->gameObject().AddComponent<MySelector>();
  BuildChannelList();
}

void UI_NewPlayerEditInfo::FindParts() {
  engine::GameObject& root = gameObject();
  mCloseBtn = FindChild<engine::Button>(root, "Panel/CloseBtn");
  mConfirmBtn = FindChild<engine::Button>(root, "Panel/ConfirmBtn");
  mInput1 = FindChild<engine::InputField>(root, "Panel/Input1");
  mInput2 = FindChild<engine::InputField>(root, "Panel/Input2");
}

void UI_NewPlayerEditInfo::BuildChannelList() {
  mList = PayChannelList::ForCountry(MainController::LanguageMgr().CountryCode());
  engine::GameObject* strip = gameObject().Find(kChannelStrip);
  if (!strip) return;
  for (PayChannel channel : mList) {
    engine::Toggle* toggle = AddChannelToggle(*strip, channel);
    if (!toggle) break;
    const int index = static_cast<int>(mToggles.size());
    toggle->onValueChanged().AddListener([this, index](bool on) {
      if (!on) return;
      MainController::PlayClickSound();
      SelectChannel(index);
    });
    mToggles.push_back(toggle);
  }
  engine::RectTransform& content = strip->transform();
  content.SetAnchoredPosition({0, content.anchoredPosition().y});
  if (!mToggles.empty()) mToggles.front()->SetIsOnWithoutNotify(true);
  SelectChannel(0);
}

engine::Toggle* UI_NewPlayerEditInfo::AddChannelToggle(engine::GameObject& strip,
                                                       PayChannel channel) {
  engine::GameObject* copy = ResLoader::Instantiate(kChannelToggleTemplate, &strip);
  auto* toggle = copy ? copy->GetComponent<engine::Toggle>() : nullptr;
  if (!toggle) return nullptr;
  copy->SetName(std::string(EnumName(channel)));
  toggle->SetGroup(strip.GetComponent<engine::ToggleGroup>());
  if (auto* logo = FindChild<engine::Image>(*copy, "Logo")) {
    const engine::Sprite* sprite = ResLoader::Instance().GetSprite(
        kEditInfoCardsAtlas, "card_logo_" + std::string(EnumName(channel)));
    logo->SetSprite(sprite);
    logo->gameObject().SetActive(sprite != nullptr);
  }
  return toggle;
}

void UI_NewPlayerEditInfo::SelectChannel(int index) {
  if (index >= 0 && index < static_cast<int>(mList.size())) mCurIndex = index;
}

void UI_NewPlayerEditInfo::OnShow(const std::any& msg) {
  ReadOrder(msg);
  for (engine::InputField* input : {mInput1, mInput2})
    if (input) input->SetText("");
}

void UI_NewPlayerEditInfo::ReadOrder(const std::any& msg) {
  mTaskData.reset();
  mTaskKind = CashOutKind::Cash;
  if (const auto* order = std::any_cast<CashOutTaskData>(&msg)) {
    mTaskData = *order;
  } else if (const auto* args = std::any_cast<CashOutOrderArgs>(&msg)) {
    if (const CashOutTaskData* task =
            CashOutTaskManager::Instance().GetTask(args->TaskType, args->Index)) {
      mTaskData = *task;
      mTaskKind = args->TaskType;
    }
  }
}

void UI_NewPlayerEditInfo::OnClickConfirm() {
  if (!mInput1 || !mInput2 || mList.empty()) return;
  std::optional<std::string> account = CashOutAccount::Accept(mInput1->text(), mInput2->text());
  if (!account) {
    ShowEditInfoTip(LanguageEnum::account_err_tips);
    return;
  }
  const bool pays = PaysInAdvance();
  if (pays && !CanPayInAdvance(mTaskData->Index)) return;
  // The account first: paying may make the order ready, and the order window then looks for it.
  BindAccount(mList[static_cast<size_t>(mCurIndex)], *account);
  if (pays) PayInAdvance(mTaskData->Index);
  CloseSelf();
}

// The order window passes the bare order, which does not say its table. Only a cash order still
// waiting for its requirement has a price to pay here: a ready order has paid already (cash) or
// pays at its first stage (gold, gift card), so an order past None pays nothing.
bool UI_NewPlayerEditInfo::PaysInAdvance() const {
  return mTaskData && mTaskKind == CashOutKind::Cash &&
         mTaskData->GetState() == CashOutTaskState::None;
}

void UI_NewPlayerEditInfo::BindAccount(PayChannel channel, const std::string& account) {
  StaManager::Instance().SendNewbieId(account);
  CashOutTaskManager& manager = CashOutTaskManager::Instance();
  if (CashOutTasks* data = manager.Data()) data->CurCashCashOutType = static_cast<int>(channel);
  manager.SetCashOutInfo(channel, account);
}

// A balance short of the price is told and binds nothing.
bool UI_NewPlayerEditInfo::CanPayInAdvance(int index) {
  const GameData* player = MainController::UserData();
  const CashOutTaskData* task = CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, index);
  std::optional<CashOutTier> tier = CashOutTier::Find(CashOutKind::Cash, index);
  if (!player || !task || !tier || task->DeleteCash || player->Cash >= tier->CardValue) return true;
  ShowEditInfoTip(LanguageEnum::cash_not_enough);
  return false;
}

// A price already taken (a second binding of the same order) is not taken again.
void UI_NewPlayerEditInfo::PayInAdvance(int index) {
  GameData* player = MainController::UserData();
  CashOutTaskData* task = CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, index);
  std::optional<CashOutTier> tier = CashOutTier::Find(CashOutKind::Cash, index);
  if (!player || !task || !tier) {
    LogUtil::Error("UI_NewPlayerEditInfo: no cash order or tier " + std::to_string(index));
    return;
  }
  if (task->DeleteCash) return;
  player->CashOutBindIndex = index;
  task->DeleteCash = true;
  SaveManager::Instance().AddReward(RewardType::Cash, -tier->CardValue);
  EventCenter::Send(CashDeductedMsg{index});
}
