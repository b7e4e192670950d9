/*
 * Shows an offer of keys and pays it out, at once or after a rewarded ad. OnShow copies the offer
 * into mData, and OnClickBtn and Claim work from that copy. NeedAd decides both the look of the
 * popup and the path a click takes, and both paths end in Claim.
 */
#include "rewards/UI_GetKey.h"

#include <string>

#include "core/device/GameUtil.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/LogUtil.h"
#include "core/save/SaveManager.h"
#include "core/text/LanguageLabel.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetisation/AdShowHelper.h"

void UI_GetKey::OnInit() {
  FindParts();
  if (mCloseBtn) AddClick(*mCloseBtn, [this] { CloseSelf(); });
  if (mBtn) AddClick(*mBtn, [this] { OnClickBtn(); });
}

void UI_GetKey::FindParts() {
  engine::GameObject& root = gameObject();
  mCloseBtn = FindChild<engine::Button>(root, "Panel/CloseBtn");
  mNumText = FindChild<engine::Text>(root, "Panel/Num");
  mBtn = FindChild<engine::Button>(root, "Panel/Btn");
  if (engine::GameObject* icon = root.Find("Panel/Btn/AdIcon")) mAdIcon = &icon->transform();
  mBtnText = FindChild<engine::Text>(root, "Panel/Btn/Text");
  mBtnLabel = FindChild<LanguageLabel>(root, "Panel/Btn/Text");
}

void UI_GetKey::OnShow(const std::any& msg) {
  AdShowHelper::InitBanner(kBannerPlacement);
  // The pointer form of any_cast gives null on a wrong type instead of throwing, and a default
  // offer then takes its place.
  const auto* args = std::any_cast<GetKeyArgs>(&msg);
  if (!args) LogUtil::Error("UI_GetKey opened without its offer");
  mData = args ? *args : GetKeyArgs{};
  if (mNumText) mNumText->SetText("+" + std::to_string(mData.Num));
  if (mAdIcon) mAdIcon->gameObject().SetActive(mData.NeedAd);
  // A free offer has no close button, which leaves claiming as the button to press.
  if (mCloseBtn) mCloseBtn->gameObject().SetActive(mData.NeedAd);
  if (mBtnLabel) mBtnLabel->SetKey(mData.NeedAd ? "free" : "claim");
  // Done last, because the new label text changes the width the icon is placed against.
  if (mAdIcon && mBtnText) GameUtil::LayoutIconAndText(*mAdIcon, *mBtnText, kAdIconGap);
}

void UI_GetKey::OnClickBtn() {
  if (!mData.NeedAd) {
    Claim();
    return;
  }
  engine::Weak<UI_GetKey> self(this);
  // The first callback pays the keys; the second closes the popup without paying.
  AdShowHelper::ShowRewarded(
      [self] {
        if (UI_GetKey* window = self.Get()) window->Claim();
      },
      kAdPlacement + std::string(EnumName(mData.OpenBy)),
      [self] {
        if (UI_GetKey* window = self.Get()) window->CloseSelf();
      });
}

void UI_GetKey::Claim() {
  SaveManager::Instance().AddRewardWithFly(RewardType::Key, mData.Num,
                                           gameObject().transform().position());
  CloseSelf();
}
