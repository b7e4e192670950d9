/*
 * Fills member pointers from named children of the window, then works on the top and bottom bars
 * through them. Init has to run before the other methods, since they use the pointers FindParts
 * stores. After that, timers drive the changing texts: one keyed on the PayPal button ends itself,
 * and Show starts one for the token badge that Hide stops. The pack B flag decides at set-up which
 * entries are visible, and the cash-out clicks test it again.
 */
#include "merge/GameBars.h"

#include <any>
#include <functional>
#include <utility>

#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimeFormat.h"
#include "core/runtime/TimerManager.h"
#include "core/save/GameData.h"
#include "core/save/NewPlayerActivity.h"
#include "core/text/LanguageManager.h"
#include "core/windows/GetKeyArgs.h"
#include "core/windows/UIManager.h"
#include "core/windows/UIView.h"
#include "core/windows/UiHelpers.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Shared by the countdown and the token badge, so either can trail the saved data by up to a
// second.
constexpr float kBarTimerSeconds = 1;

// The bars open windows of the rewards and the cash-out, which the chip game knows by name only.
void OpenBarWindow(const char* className, std::any msg = {}) {
  UIManager::Instance().OpenWindow(className, std::move(msg), nullptr, false);
}

// The pack is tested at the click, not when the button is bound, so the button stays bound in
// either pack and does nothing outside pack B.
void OpenBarWindowInPackB(const char* className) {
  if (MainController::IsPackB()) OpenBarWindow(className);
}

}  // namespace

void GameBars::Init(engine::GameObject& root) {
  FindParts(root);
  BindButtons(root);
  StartLights();
  SetActive(mImgBtn3Dot, false);
  SetActive(mImgBtn4Dot, false);
  SetActive(mImgGiveaways, false);
  ShowPayoutSprites();
  ApplyPackB();
  if (const GameData* data = MainController::UserData()) ShowKeys(data->Key);
  StartPaypalText();
  // Runs after ApplyPackB, which has hidden the PayPal button in this case.
  if (!MainController::IsPackB()) CentrePaypalRow();
}

// Without the PayPal button the row of entries it stands in is centred on the screen.
void GameBars::CentrePaypalRow() {
  engine::GameObject* row = mPaypalBtn ? mPaypalBtn->parent() : nullptr;
  if (!row) return;
  // Only x changes; the row keeps its height.
  const engine::Vec2 at = row->transform().position();
  row->transform().SetPosition({0, at.y});
}

// The paths are relative to the window's root and have to match its child names exactly; a renamed
// child is not found and its pointer stays null.
void GameBars::FindParts(engine::GameObject& root) {
  for (int i = 0; i < kKeySlots; ++i) mKeyArr[i] = root.Find(kKeySlotPaths[i]);
  mGoldButton = root.Find("Top/Panel/Gold");
  mGoldImgA = root.Find("Top/Panel/Gold/iconA");
  mCashButton = root.Find("Top/Panel/Cash");
  mCashBubble = root.Find("Top/Panel/Cash/paypal");
  mAmazonButton = root.Find("Top/Panel/Amazon");
  cashOutLight = root.Find("bottom/btnNode/cashOut/ImageL");
  mImgBtn4Dot = root.Find("bottom/btnNode/cashOut/imgDot");
  mImgGiveaways = root.Find("bottom/btnNode/cashOut/imgNum");
  mTextGiveawaysNum = FindChild<engine::Text>(root, "bottom/btnNode/cashOut/imgNum/num");
  mPaypalBtn = root.Find("bottom/btnNode/shop");
  mPaypalBtnIcon = FindChild<engine::Image>(root, "bottom/btnNode/shop/Image");
  mPaypalText = FindChild<engine::Text>(root, "bottom/btnNode/shop/num");
  shopLight = root.Find("bottom/btnNode/shop/ImageL");
  mImgBtn3Dot = root.Find("bottom/btnNode/shop/imgDot");
  mBtnFB = root.Find("bottom/btnNode/fbBtn");
}

void GameBars::BindButtons(engine::GameObject& root) {
  auto bind = [](engine::GameObject* object, std::function<void()> action) {
    // A missing object, or one without a Button, is skipped, so one absent entry does not stop the
    // rest from being bound.
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
      AddClick(*button, std::move(action));
  };
  bind(root.Find("Top/score/key"), [] {
    OpenBarWindow("UI_GetKey", GetKeyArgs{RewardSource::GamePlay, 1, true});
  });
  bind(mBtnFB, [] { OpenBarWindow("UI_GetCashFB"); });
  bind(mGoldButton, [] { OpenBarWindowInPackB("UI_GoldCashOut"); });
  // OpenCashOut does not test the pack itself, so both of its callers do.
  bind(mCashButton, [] {
    if (MainController::IsPackB()) OpenCashOut();
  });
  bind(mAmazonButton, [] { OpenBarWindowInPackB("UI_AmazonCashOut"); });
  bind(mPaypalBtn, [] {
    if (MainController::IsPackB()) OpenCashOut();
  });
}

// The choice is made at each click, so the same buttons lead to the ordinary cash-out once the new
// player's activity has ended.
void GameBars::OpenCashOut() {
  OpenBarWindow(NewPlayerActivity::IsNewPlayer() ? "UI_NewPlayerActive" : "UI_CashCashOut");
}

void GameBars::StartLights() {
  engine::TweenManager& tweens = engine::Tweens();
  for (engine::GameObject* light : {shopLight, cashOutLight}) {
    if (!light) continue;
    // A whole turn ends at the angle it started from, so the restart shows no jump. With linear
    // easing the light turns at a steady 90 degrees a second (360 over 4 s).
    tweens.Rotate(light->transform(), -360.f, kLightTurnSeconds, engine::RotateMode::kBeyond360)
        .SetEase(engine::Ease::kLinear)
        .SetLoops(-1, engine::LoopType::kRestart);
  }
}

// The payout name is the suffix of both sprite names, after "Icon_" for the button and
// "pay_bubble_" for the bubble. If the atlas has no such sprite, the picture already in place
// stays.
void GameBars::ShowPayoutSprites() {
  const std::string payout = LanguageManager::Instance().GetPayoutName();
  ResLoader& res = ResLoader::Instance();
  if (mPaypalBtnIcon)
    if (const engine::Sprite* icon =
            res.GetSprite(GameConst::AtlasCashOutCard, kPayoutIconPrefix + payout))
      mPaypalBtnIcon->SetSprite(icon);
  if (auto* bubble = mCashBubble ? mCashBubble->GetComponent<engine::Image>() : nullptr)
    if (const engine::Sprite* sprite =
            res.GetSprite(GameConst::AtlasCashOutCard, kCashBubblePrefix + payout))
      bubble->SetSprite(sprite);
}

void GameBars::ApplyPackB() {
  const bool packB = MainController::IsPackB();
  // The gold button itself is not in this list: outside pack B only its iconA is hidden, and its
  // click handler does the refusing.
  for (engine::GameObject* part : {mAmazonButton, mCashButton, mPaypalBtn, mCashBubble, mGoldImgA})
    SetActive(part, packB);
}

void GameBars::ShowKeys(int keys) {
  // With 2 keys, slots 0 and 1 are on and slot 2 is off. Zero or fewer turns all slots off, and
  // more than three simply lights all of them.
  for (int i = 0; i < kKeySlots; ++i) SetActive(mKeyArr[i], i < keys);
}

// The countdown runs while the new-player activity does; then the button says "cash out".
void GameBars::StartPaypalText() {
  if (!mPaypalBtn) return;
  // Keyed on the button so that RefreshPaypalText can remove it by the same key. The callback
  // holds this, so the GameBars object has to outlive the timer.
  TimerManager::Instance().AddTimer(mPaypalBtn, kBarTimerSeconds, 0,
                                    [this] { RefreshPaypalText(); });
}

void GameBars::RefreshPaypalText() {
  if (NewPlayerActivity::IsNewPlayer()) {
    if (mPaypalText)
      mPaypalText->SetText(
          TimeFormat::FormatCountdownHms(MainController::UserData()->NewPlayerActiveEndTime));
    return;
  }
  // The activity is over: the fixed label replaces the last countdown value before the timer
  // removes itself. Only Init starts that timer, so the label then stays for the life of the
  // window.
  if (mPaypalText) mPaypalText->SetText(MainController::GetText(LanguageEnum::CASH_OUT));
  TimerManager::Instance().RemoveTimer(mPaypalBtn);
}

void GameBars::Show(UIView& window) {
  TimerManager& timers = TimerManager::Instance();
  // The key is the window's transform, while the balloon timer below uses the window itself, so
  // the two can be told apart.
  timers.AddTimer(&window.transform(), kBarTimerSeconds, 0, [this] { RefreshTokenBadge(); });
  timers.AddTimer(
      &window, MainController::kBalloonSeconds, 0,
      [&window] {
        // Tested at each firing, so the timer itself runs in either pack.
        if (MainController::IsPackB()) MainController::StartBalloonTimer(&window);
      },
      MainController::kBalloonSeconds);
}

void GameBars::Hide(UIView& window) {
  TimerManager::Instance().RemoveTimer(&window.transform());
}

void GameBars::RefreshTokenBadge() {
  const GameData* data = MainController::UserData();
  // Without user data the badge is treated as having zero tokens and is hidden.
  const int tokens = data ? data->GiveawaysToken : 0;
  SetActive(mImgGiveaways, tokens > 0);
  // At zero the old number is left in the text, as the badge around it is hidden.
  if (mTextGiveawaysNum && tokens > 0) mTextGiveawaysNum->SetText(std::to_string(tokens));
}
