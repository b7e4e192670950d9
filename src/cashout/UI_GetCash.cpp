/*
 * Presents a won cash or gift-card reward and pays it out once. OnShow stores the arguments,
 * settles whether this is a first gift card, and then draws the button variant, the blocks, the
 * amount and, for cash, a progress bar that Update fills. ClaimAsksForAd and ClaimAmount decide
 * both what is drawn and what is paid, so the two agree. Claiming and declining, with or without
 * an ad, all end in Grant, which adds the reward, reports to the draw box and closes the window.
 */
#include "cashout/UI_GetCash.h"

#include <fmt/format.h>

#include <algorithm>

#include "cashout/CashOutTaskManager.h"
#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/effects/ParticleEffectsManager.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimeFormat.h"
#include "core/runtime/TimerManager.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/NewPlayerActive_Record.h"
#include "core/text/LanguageLabel.h"
#include "core/text/LanguageManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/AdShowHelper.h"

namespace {

// The new player's goal, from the first row of the activity's sheet; 0 without it.
int GetCashNewPlayerGoal() {
  auto rows = MainController::GetConfigRows<NewPlayerActive_Record>();
  return rows && !rows->empty() ? rows->front()->NeedCash() : 0;
}

// The division is done on floats and held between 0 and 1: 150 of 200 gives 0.75 and 300 of 200
// gives 1. A goal of 0, as when the sheet has no row, shows a full bar instead of dividing by it.
float GetCashProgressShare(float part, int goal) {
  return goal > 0 ? std::clamp(part / static_cast<float>(goal), 0.f, 1.f) : 1.f;
}

// "12/20": cash amounts as money without decimals.
std::string GetCashAgainstGoal(int amount, int goal) {
  return MoneyFormat::FormatCash(amount, true) + "/" + MoneyFormat::FormatCash(goal, true);
}

}  // namespace

void UI_GetCash::OnInit() {
  FindParts();
  BindButtons();
}

void UI_GetCash::FindParts() {
  engine::GameObject& root = gameObject();
  mLogo = FindChild<engine::Image>(root, "Panel/Reward/Logo");
  mCard = FindChild<engine::Image>(root, "Panel/Reward/Card");
  mAmountText = FindChild<engine::Text>(root, "Panel/Amount");
  mAmazonDescription = root.Find("Panel/AmazonDes");
  mCashBlock = root.Find("Panel/CashBlock");
  mCashDescription = FindChild<LanguageLabel>(root, "Panel/CashBlock/Des");
  mProgressBar = FindChild<engine::Image>(root, "Panel/CashBlock/Bar/Fill");
  mProgressText = FindChild<engine::Text>(root, "Panel/CashBlock/BarText");
  mNewPlayerBlock = root.Find("Panel/NewPlayer");
  mNewPlayerTimeText = FindChild<engine::Text>(root, "Panel/NewPlayer/Time");
  mWalletText = FindChild<engine::Text>(root, "Panel/NewPlayer/WalletNum");
  mNewPlayerIcon = FindChild<engine::Image>(root, "Panel/NewPlayer/Icon");
  mNewPlayerProgress = FindChild<engine::Image>(root, "Panel/NewPlayer/Bar/Fill");
  mClaimButton = FindChild<engine::Button>(root, "Panel/ClaimBtn");
  if (engine::GameObject* icon = root.Find("Panel/ClaimBtn/AdIcon")) mAdIcon = &icon->transform();
  mClaimText = FindChild<engine::Text>(root, "Panel/ClaimBtn/Text");
  // Label and text sit on the same object: the label sets the words by key, and the text is what
  // the layout measures.
  mClaimLabel = FindChild<LanguageLabel>(root, "Panel/ClaimBtn/Text");
  mNoThanksButton = FindChild<engine::Button>(root, "Panel/NoThanksRow/NoThanks");
  mNoThanksText = FindChild<engine::Text>(root, "Panel/NoThanksRow/NoThanks/Text");
  mNoThanksUnderline = root.Find("Panel/NoThanksRow/NoThanks/Underline");
}

void UI_GetCash::BindButtons() {
  if (mClaimButton) AddClick(*mClaimButton, [this] { Claim(); });
  if (mNoThanksButton) AddClick(*mNoThanksButton, [this] { DeclineWithInterstitial(); });
}

void UI_GetCash::OnShow(const std::any& msg) {
  const auto* args = std::any_cast<GetCashArgs>(&msg);
  if (!args) LogUtil::Error("UI_GetCash opened without its reward");
  mData = args ? *args : GetCashArgs{};
  // Settled once, after mData and before any grant. Grant raises the gift-card balance, and asking
  // again afterwards would give another answer than the one the buttons were drawn for.
  mFirstGiftCard = IsFirstGiftCard(mData);
  // Reset at each showing, or a second reward in the same window could not be claimed.
  mGranted = false;
  ParticleEffectsManager::Instance().PlayFireworks();
  MainController::PlaySettlementSound();
  AdShowHelper::InitBanner(kBannerPlacement + std::string(EnumName(mData.RewardType)));
  ShowClaimVariant();
  ShowBlocks();
  ShowAmountAndPictures();
  if (mData.RewardType == RewardType::Cash) ShowCashProgress();
}

// The gift card of a player who has none and has not been shown the gift-card cash-out yet.
bool UI_GetCash::IsFirstGiftCard(const GetCashArgs& args) {
  const GameData* data = MainController::UserData();
  return args.RewardType == RewardType::Amazon && data && !data->FirstGetAmazon &&
         data->Amazon == 0;
}

// New-player rewards and the first gift card are given without an ad; for these the decline link
// stays hidden too.
bool UI_GetCash::ClaimAsksForAd() const {
  return mData.OpenBy != RewardSource::NewPlayerReward && !mFirstGiftCard;
}

// A reward of 50 behind an ad comes to 50 * AD_RATE; with NoRate, or when no ad is asked for, it
// stays 50.
int UI_GetCash::ClaimAmount() const {
  return ClaimAsksForAd() && !mData.NoRate ? mData.RewardNum * AD_RATE : mData.RewardNum;
}

void UI_GetCash::ShowClaimVariant() {
  const bool asksForAd = ClaimAsksForAd();
  SetActive(mClaimButton ? &mClaimButton->gameObject() : nullptr, true);
  if (mNoThanksButton) mNoThanksButton->SetInteractable(true);
  SetActive(mNoThanksUnderline, true);
  FitNoThanksUnderline();
  if (mAdIcon) mAdIcon->gameObject().SetActive(asksForAd && !mData.NoRate);
  if (mClaimLabel) mClaimLabel->SetKey("claim");
  // Comes after the icon's visibility and the label's key are set, because the layout depends on
  // the words now shown.
  if (mAdIcon && mClaimText) GameUtil::LayoutIconAndText(*mAdIcon, *mClaimText, kAdIconGap);
  if (!mNoThanksButton) return;
  engine::GameObject& noThanks = mNoThanksButton->gameObject();
  // Hidden first on every showing, since an earlier one may have left it visible. Without an ad
  // the method ends just below and claiming is the only choice.
  noThanks.SetActive(false);
  if (!asksForAd) return;
  // Registered under the link's own object, so OnHide can remove it by that key when the window
  // closes before the delay is over.
  TimerManager::Instance().AddTimer(
      &noThanks, kNoThanksDelaySeconds, 1, [&noThanks] { noThanks.SetActive(true); },
      kNoThanksDelaySeconds);
}

// The underline spans the link's words, whatever their length in the language shown.
void UI_GetCash::FitNoThanksUnderline() {
  if (!mNoThanksUnderline || !mNoThanksText || !mNoThanksButton) return;
  engine::RectTransform& line = mNoThanksUnderline->transform();
  // The button's width is the limit: in a button 200 wide, words of 140 get a line of 140 and
  // words of 260 a line of 200.
  const float room = mNoThanksButton->transform().sizeDelta().x;
  line.SetSizeDelta({std::min(mNoThanksText->preferredWidth(), room), line.sizeDelta().y});
}

void UI_GetCash::ShowBlocks() {
  const bool cash = mData.RewardType == RewardType::Cash;
  SetActive(mCashBlock, cash);
  SetActive(mAmazonDescription, mData.RewardType == RewardType::Amazon);
  SetActive(mNewPlayerBlock, cash && CashOutTaskManager::Instance().IsNewPlayer());
}

void UI_GetCash::ShowAmountAndPictures() {
  const bool cash = mData.RewardType == RewardType::Cash;
  if (mAmountText)
    mAmountText->SetText(cash ? MoneyFormat::FormatCash(ClaimAmount())
                              : MoneyFormat::FormatAmazon(ClaimAmount()));
  // Cash pictures follow the payout channel that the language manager names, while gift cards use
  // one fixed name.
  const std::string channel = cash ? LanguageManager::Instance().GetPayoutName() : kGiftCardPicture;
  SetPicture(mLogo, kIconPrefix + channel);
  SetPicture(mCard, kCardPrefix + channel);
  if (cash) SetPicture(mNewPlayerIcon, kIconPrefix + channel);
}

// A picture the atlas lacks is hidden rather than shown as another channel's.
void UI_GetCash::SetPicture(engine::Image* image, const std::string& name) {
  if (!image) return;
  const engine::Sprite* sprite = ResLoader::Instance().GetSprite(GameConst::AtlasCashOutCard, name);
  if (sprite) image->SetSprite(sprite);
  image->gameObject().SetActive(sprite != nullptr);
}

// New players work toward the fixed goal of their activity. For others the target is looked up
// from the balance as it will be after the claim, with the activity's goal as the fallback when
// there is no further target.
int UI_GetCash::ProgressGoal(int projectedCash) {
  if (CashOutTaskManager::Instance().IsNewPlayer()) return GetCashNewPlayerGoal();
  return CashOutTaskManager::Instance()
      .NextCashTarget(projectedCash)
      .value_or(GetCashNewPlayerGoal());
}

void UI_GetCash::ShowCashProgress() {
  // Counts the full claim before it is granted: a balance of 120 and a claim of 50 project 170. It
  // must precede the goal, which is derived from it.
  mProjected = SaveManager::Instance().GetBalance(RewardType::Cash) + ClaimAmount();
  mGoal = ProgressGoal(mProjected);
  if (CashOutTaskManager::Instance().IsNewPlayer()) ShowNewPlayerProgress(mProjected, mGoal);
  if (mCashDescription) mCashDescription->SetParams({MoneyFormat::FormatCash(mGoal, true)});
  mProgressClock = 0;
  mFillingProgress = true;
  // Draws the empty state at once, so the bar of an earlier showing is not seen before the first
  // Update.
  WriteProgress(0);
}

void UI_GetCash::ShowNewPlayerProgress(int projected, int goal) {
  if (mWalletText) mWalletText->SetText(GetCashAgainstGoal(projected, goal));
  if (mNewPlayerProgress)
    mNewPlayerProgress->SetFillAmount(GetCashProgressShare(static_cast<float>(projected), goal));
  if (!mNewPlayerTimeText) return;
  TimerManager::Instance().AddTimer(mNewPlayerTimeText, kCountdownSeconds, 0,
                                    [this] { WriteNewPlayerTimeLeft(); });
  // Writes the time straight away rather than leaving the text stale until the first tick.
  WriteNewPlayerTimeLeft();
}

void UI_GetCash::WriteNewPlayerTimeLeft() {
  const GameData* data = MainController::UserData();
  if (mNewPlayerTimeText && data)
    mNewPlayerTimeText->SetText(TimeFormat::FormatCountdownHms(data->NewPlayerActiveEndTime));
}

// Over the first second the bar and the amount count up from nothing to the projected balance.
void UI_GetCash::Update(float dt) {
  if (!mFillingProgress) return;
  // Capped at 1, so a long frame cannot overshoot and the last write lands exactly on the
  // projected balance before filling stops.
  mProgressClock = std::min(1.f, mProgressClock + dt / kProgressFillSeconds);
  WriteProgress(mProgressClock);
  if (mProgressClock >= 1.f) mFillingProgress = false;
}

// Bar and text share one scaled amount. With 300 projected and a goal of 200, clock 0.5 shows 150
// and a bar at 0.75; at clock 1 the text reads 300 while the bar stops at 1.
void UI_GetCash::WriteProgress(float clock) {
  const float shown = clock * static_cast<float>(mProjected);
  if (mProgressBar) mProgressBar->SetFillAmount(GetCashProgressShare(shown, mGoal));
  if (mProgressText) mProgressText->SetText(GetCashAgainstGoal(static_cast<int>(shown), mGoal));
}

void UI_GetCash::OnHide() {
  mFillingProgress = false;
  TimerManager& timers = TimerManager::Instance();
  // Both timers act on parts of this window and are keyed by those parts, so each is removed by
  // the same pointer it was added with.
  if (mNewPlayerTimeText) timers.RemoveTimer(mNewPlayerTimeText);
  if (mNoThanksButton) timers.RemoveTimer(&mNoThanksButton->gameObject());
  const GameData* data = MainController::UserData();
  // Runs on any close of a gift-card reward, claimed or declined, for as long as the player's flag
  // is unset.
  if (mData.RewardType == RewardType::Amazon && data && !data->FirstGetAmazon)
    EventCenter::Send(ShowCashOutGuideMsg{GuideType::Cashout_Amazon});
}

void UI_GetCash::Claim() {
  if (!ClaimAsksForAd()) {
    Grant(mData.RewardNum);
    return;
  }
  // The ad outlives this call, and the window may be gone when it ends. The weak handle then
  // yields null and the callback does nothing.
  engine::Weak<UI_GetCash> self(this);
  AdShowHelper::ShowRewarded(
      [self] {
        if (UI_GetCash* window = self.Get()) window->Grant(window->ClaimAmount());
      },
      fmt::format(kAdPlacement, EnumName(mData.RewardType), EnumName(mData.OpenBy)),
      [self] {
        if (UI_GetCash* window = self.Get()) window->Grant(0);
      });
}

void UI_GetCash::DeclineWithInterstitial() {
  engine::Weak<UI_GetCash> self(this);
  // One closure serves both callbacks, so the window closes with nothing granted whichever of them
  // runs.
  auto closeEmpty = [self] {
    if (UI_GetCash* window = self.Get()) window->Grant(0);
  };
  AdShowHelper::ShowInterstitial(
      closeEmpty,
      fmt::format(kDeclinePlacement, EnumName(mData.RewardType), EnumName(mData.OpenBy)),
      closeEmpty);
}

void UI_GetCash::Grant(int amount) {
  // Several paths lead here, such as two ad callbacks or a second click. Only the first one
  // counts, and the flag is set before the reward is added.
  if (mGranted) return;
  mGranted = true;
  if (amount > 0) {
    engine::GameObject* from = mLogo ? &mLogo->gameObject() : &gameObject();
    SaveManager::Instance().AddRewardWithFly(mData.RewardType, amount,
                                             from->transform().position());
  }
  // Sent for 0 as well, so the draw box also hears of a declined reward.
  if (mData.OpenBy == RewardSource::DrawBox) EventCenter::Send(BoxRewardClaimedMsg{amount});
  CloseSelf();
}
