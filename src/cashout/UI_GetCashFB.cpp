#include "cashout/UI_GetCashFB.h"

#include <string>
#include <utility>

#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/ResLoader.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/text/LanguageLabel.h"
#include "core/text/LanguageManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UI_GetCashFB::OnInit() {
  FindParts();
  ShowPictures();
  if (mAmountText) mAmountText->SetText(MoneyFormat::FormatCash(kRewardCash));
  if (mClaimButton) AddClick(*mClaimButton, [this] { Claim(); });
  if (mCloseButton) AddClick(*mCloseButton, [this] { CloseSelf(); });
}

void UI_GetCashFB::FindParts() {
  engine::GameObject& root = gameObject();
  mCard = FindChild<engine::Image>(root, "Panel/Card");
  mLogo = FindChild<engine::Image>(root, "Panel/Logo");
  mAmountText = FindChild<engine::Text>(root, "Panel/Amount");
  mClaimButton = FindChild<engine::Button>(root, "Panel/ClaimBtn");
  mClaimLabel = FindChild<LanguageLabel>(root, "Panel/ClaimBtn/Text");
  mCloseButton = FindChild<engine::Button>(root, "Panel/CloseBtn");
}

// A picture the atlas lacks is hidden rather than shown as another channel's.
void UI_GetCashFB::ShowPictures() {
  const std::string channel = LanguageManager::Instance().GetPayoutName();
  ResLoader& res = ResLoader::Instance();
  for (auto [image, name] :
       {std::pair{mCard, kCardPrefix + channel}, std::pair{mLogo, kLogoPrefix + channel}}) {
    if (!image) continue;
    const engine::Sprite* sprite = res.GetSprite(GameConst::AtlasCashOutCard, name);
    if (sprite) image->SetSprite(sprite);
    image->gameObject().SetActive(sprite != nullptr);
  }
}

void UI_GetCashFB::OnShow(const std::any&) {
  ShowClaimState();
}

void UI_GetCashFB::ShowClaimState() {
  const GameData* data = MainController::UserData();
  const bool paid = data && data->HasFbReward;
  if (mClaimButton) mClaimButton->SetInteractable(!paid);
  if (mClaimLabel) mClaimLabel->SetKey(paid ? "claimed" : "fb_btn_text");
}

void UI_GetCashFB::Claim() {
  const GameData* data = MainController::UserData();
  if (data && data->HasFbReward) return;
  const FacebookLoginStarter& login = StartFacebookLogin.value();
  if (!login) {
    LogUtil::Error(kNoLoginLog);
    return;
  }
  engine::Weak<UI_GetCashFB> self(this);
  login([self] {
    if (UI_GetCashFB* window = self.Get()) window->GrantLoginReward();
  });
}

void UI_GetCashFB::GrantLoginReward() {
  GameData* data = MainController::UserData();
  if (!data || data->HasFbReward) return;
  data->HasFbReward = true;
  engine::GameObject& from = mLogo ? mLogo->gameObject() : gameObject();
  SaveManager::Instance().AddRewardWithFly(RewardType::Cash, kRewardCash,
                                           from.transform().position());
  ShowClaimState();
  CloseSelf();
}
