/*
 * Sets up the giveaways button and keeps its dot and icon current. Awake looks up the child
 * objects first, because the later steps work on them; from then on token messages drive the dot
 * and a looping tween drives the icon. Outside pack B the set-up ends early, with the button
 * inactive and neither of the two running.
 */
#include "merge/GiveawaysBtn.h"

#include <string>

#include "core/controller/MainController.h"
#include "core/effects/FlyIconManager.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "core/windows/UiHelpers.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void GiveawaysBtn::Awake() {
  mDot = gameObject().Find("imgDot");
  mIcon = FindChild<engine::Image>(gameObject(), "Icon");
  RegisterFlyTargets();
  BindClick();
  if (!MainController::IsPackB()) {
    gameObject().SetActive(false);
    return;
  }
  // The message only tells of later changes, so the dot takes its first state here.
  RefreshDot();
  EventCenter::Subscribe<GiveawaysTokenChangedMsg>(
      this, [this](const GiveawaysTokenChangedMsg&) { RefreshDot(); });
  ShowNextIcon();
  StartIconCarousel();
}

void GiveawaysBtn::OnDestroy() {
  EventCenter::Unsubscribe<GiveawaysTokenChangedMsg>(this);
}

// Every prize fragment and the cash card lands on this button.
void GiveawaysBtn::RegisterFlyTargets() {
  FlyIconManager& fly = FlyIconManager::Instance();
  // Walks the enum by number, so a type placed between Macbook and CashCard becomes a target too.
  for (int type = static_cast<int>(RewardType::Macbook);
       type <= static_cast<int>(RewardType::CashCard); ++type)
    fly.RegisterTarget(static_cast<RewardType>(type), transform());
}

void GiveawaysBtn::BindClick() {
  if (auto* button = gameObject().GetComponent<engine::Button>())
    AddClick(*button, [] { UIManager::Instance().OpenWindow(kPageClass, {}, nullptr, true); });
}

void GiveawaysBtn::RefreshDot() {
  const GameData* data = MainController::UserData();
  SetActive(mDot, data && data->GiveawaysToken > 0);
}

const engine::Sprite* GiveawaysBtn::NextIcon() {
  // The index starts at -1, so the first call gives 0; after the tenth prize (9 + 1) % 10 is 0
  // again.
  drawPhoneButtonIconIndex =
      (drawPhoneButtonIconIndex + 1) % static_cast<int>(drawPhoneButtonIconOrder.size());
  const RewardType prize = drawPhoneButtonIconOrder[static_cast<size_t>(drawPhoneButtonIconIndex)];
  return ResLoader::Instance().GetSprite(kAtlas, kIconPrefix + std::string(EnumName(prize)));
}

void GiveawaysBtn::ShowNextIcon() {
  const engine::Sprite* icon = NextIcon();
  // Without a sprite the old picture stays, but the index has moved on, so the next turn tries the
  // following prize.
  if (mIcon && icon) mIcon->SetSprite(icon);
}

// The icon shrinks away after a rest, comes back as the next prize, and so on for as long as the
// button lives.
void GiveawaysBtn::StartIconCarousel() {
  if (!mIcon) return;
  engine::TweenManager& tweens = engine::Tweens();
  engine::RectTransform& icon = mIcon->transform();
  tweens.CreateSequence()
      .AppendInterval(kIconRestSeconds)
      .Append(tweens.Scale(icon, 0.f, kIconShrinkSeconds))
      .AppendCallback([this] { ShowNextIcon(); })
      .Append(tweens.Scale(icon, 1.f, kIconGrowSeconds))
      .SetLoops(-1, engine::LoopType::kRestart)
      .SetTarget(this);
}
