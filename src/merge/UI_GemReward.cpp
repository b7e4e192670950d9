/*
 * Runs a two-sided reward window: a closed box first, then the cash inside. OnShow picks the
 * entrance, settles the offer once for this showing and fills in the texts; OnClickBtOpen goes
 * through a rewarded ad when NeedAd is set and then to RevealReward; only OnClickBtClaim pays out.
 * The parts are looked up by path in OnInit and may be null, so their uses are guarded. OnHide
 * stops the tweens and may send the player on to the cash guide.
 */
#include "merge/UI_GemReward.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/controller/CashOutLink.h"
#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/text/LanguageLabel.h"
#include "core/text/LanguageManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/ChipItem.h"
#include "merge/GemRewardRules.h"
#include "monetisation/AdShowHelper.h"

namespace {

// Both sides of the box show the cash-out progress.
constexpr const char* kGemRewardSides[] = {"Panel/BoxObj/CashOut", "Panel/RewardObj/CashOut"};
constexpr const char* kGemRewardPayIconPrefix = "reward_paypal_";

}  // namespace

void UI_GemReward::OnInit() {
  // This has to come first: the label pointers below are null until FindParts has filled them.
  FindParts();
  BindButtons();
  if (UpTo) UpTo->SetKey("box_reward_up_to");
  if (Open) Open->SetKey("box_reward_open");
  if (NoThanks) NoThanks->SetKey("no_thanks");
  if (RewardTitle) RewardTitle->SetKey("big_win_title");
  if (Claim) Claim->SetKey("claim");
}

void UI_GemReward::FindParts() {
  engine::GameObject& root = gameObject();
  Gem = FindChild<engine::Image>(root, "Gem");
  BoxObj = root.Find("Panel/BoxObj");
  RewardObj = root.Find("Panel/RewardObj");
  BoxTitleGem = FindChild<engine::Image>(root, "Panel/BoxObj/BoxTitleGem");
  UpTo = FindChild<LanguageLabel>(root, "Panel/BoxObj/MaxCashNode/UpTo");
  MaxCash = FindChild<engine::Text>(root, "Panel/BoxObj/MaxCashNode/MaxCash");
  Open = FindChild<LanguageLabel>(root, "Panel/BoxObj/BtOpen/Text");
  AdIcon = root.Find("Panel/BoxObj/BtOpen/AdIcon");
  mNoThanksButton = root.Find("Panel/BoxObj/BtNo");
  NoThanks = FindChild<LanguageLabel>(root, "Panel/BoxObj/BtNo/Text");
  RewardTitle = FindChild<LanguageLabel>(root, "Panel/RewardTitle");
  RewardCash = FindChild<engine::Text>(root, "Panel/RewardObj/RewardCash");
  Claim = FindChild<LanguageLabel>(root, "Panel/RewardObj/BtClaim/Text");
  // A missing part is skipped, not stored as null, so the three lists hold usable pointers, but an
  // index in them does not reliably name a side.
  for (const char* side : kGemRewardSides) {
    if (auto* tips = FindChild<LanguageLabel>(root, std::string(side) + "/Tips"))
      LoadingTips.push_back(tips);
    if (auto* fill = FindChild<engine::Image>(root, std::string(side) + "/Bar/Fill"))
      LoadingFill.push_back(fill);
    if (auto* icon = FindChild<engine::Image>(root, std::string(side) + "/PayIcon"))
      PayIcon.push_back(icon);
  }
}

void UI_GemReward::BindButtons() {
  engine::GameObject& root = gameObject();
  if (auto* open = FindChild<engine::Button>(root, "Panel/BoxObj/BtOpen"))
    AddClick(*open, [this] { OnClickBtOpen(); });
  if (auto* no = FindChild<engine::Button>(root, "Panel/BoxObj/BtNo"))
    AddClick(*no, [this] { OnClickBtNo(); });
  if (auto* claim = FindChild<engine::Button>(root, "Panel/RewardObj/BtClaim"))
    AddClick(*claim, [this] { OnClickBtClaim(); });
}

void UI_GemReward::OnShow(const std::any& msg) {
  // Hidden first because only PlayGemFlight turns it on again; a showing without a flight must not
  // leave the gem on screen.
  if (Gem) Gem->gameObject().SetActive(false);
  // The pointer form of any_cast yields null for an empty message or another type instead of
  // throwing. The type must match exactly: a message holding a const engine::Image* would not be
  // recognised and would give the plain entrance.
  const auto* const* from = std::any_cast<engine::Image*>(&msg);
  if (from && *from && Gem && BoxObj)
    PlayGemFlight(**from);
  else
    StartBoxPulse();
  SetActive(BoxObj, true);
  SetActive(RewardObj, false);
  const GameData* data = MainController::UserData();
  // Without save data the window behaves as for index 0, so the box cannot be declined.
  const int index = data ? data->GemRewardIndex : 0;
  ShowOffer(index);
  ShowBoxTitle(index);
  if (MaxCash) MaxCash->SetText(MoneyFormat::FormatCash(GemRewardRules::kMaxCash));
  ShowCashOutProgress();
}

void UI_GemReward::OnHide() {
  KillAnimations();
  const GameData* data = MainController::UserData();
  // The index is read again here, not kept from OnShow, so a change made while the window was up
  // decides whether the guide message goes out.
  if (data && data->GemRewardIndex == 0)
    EventCenter::Send(ShowCashOutGuideMsg{GuideType::Cashout_Cash});
}

// The gem grows on its way to the middle of the screen, spins, and turns into the box.
void UI_GemReward::PlayGemFlight(const engine::Image& from) {
  engine::RectTransform& gem = Gem->transform();
  engine::RectTransform& box = BoxObj->transform();
  Gem->SetSprite(from.sprite());
  Gem->gameObject().SetActive(true);
  // Size and position are taken from the source picture so that the flight starts right on top of
  // it. Scale and rotation are reset because an earlier flight leaves the gem enlarged and turned.
  gem.SetSizeDelta(from.transform().size());
  gem.SetPosition(from.transform().position());
  gem.SetLocalScale({1, 1});
  gem.SetLocalRotation(0.f);
  // The box object is active during the flight, so a zero scale is what keeps it out of sight
  // until the gem arrives.
  box.SetLocalScale({0, 0});
  seq.Kill();
  engine::TweenManager& tweens = engine::Tweens();
  const float turnAt = kGemFlySeconds;
  const float boxAt = turnAt + kGemFlySeconds;
  seq = tweens.CreateSequence();
  // Insert takes absolute times. With the current constants the gem moves and grows from 0 to 1 s,
  // makes two full turns (720 degrees) from 1 to 2 s and vanishes at 2 s; the box then swells to
  // 1.2 by 2.5 s and settles at 1 by 2.6 s, when the pulse begins.
  seq.Insert(0.f, tweens.Scale(gem, kGemFlyScale, kGemFlySeconds))
      .Insert(0.f, tweens.Move(gem, {0, 0}, kGemFlySeconds))
      .Insert(turnAt,
              tweens.Rotate(gem, kGemTurnDegrees, kGemFlySeconds, engine::RotateMode::kBeyond360))
      .InsertCallback(boxAt, [this] { Gem->gameObject().SetActive(false); })
      .Insert(boxAt, tweens.Scale(box, kBoxPopScale, kBoxPopSeconds))
      .Insert(boxAt + kBoxPopSeconds, tweens.Scale(box, 1.f, kBoxSettleSeconds))
      .OnComplete([this] { StartBoxPulse(); })
      .SetTarget(&gameObject());
}

void UI_GemReward::StartBoxPulse() {
  // A flight that was cut short can leave the box at scale 0 or part-way, so it is restored here
  // unless a flight still controls the scale.
  if (BoxObj && !seq.IsActive()) BoxObj->transform().SetLocalScale({1, 1});
  // What pulses is the parent node of the maximum cash text, not the box, so it does not compete
  // with the box's own scale tween.
  engine::RectTransform* pulsing = MaxCash ? MaxCash->transform().parent() : nullptr;
  if (!pulsing) return;
  // A pulse killed midway leaves the node somewhere between 1 and 1.1; starting from 1 keeps the
  // swing the same on every showing.
  pulsing->SetLocalScale({1, 1});
  BoxSeq.Kill();
  engine::TweenManager& tweens = engine::Tweens();
  BoxSeq = tweens.CreateSequence();
  // One cycle lasts 3 s: 1 s at rest, 1 s growing to 1.1 and 1 s shrinking back. It repeats
  // without end, so KillAnimations has to stop it.
  BoxSeq.AppendInterval(kPulseSeconds)
      .Append(tweens.Scale(*pulsing, kPulseScale, kPulseSeconds))
      .Append(tweens.Scale(*pulsing, 1.f, kPulseSeconds))
      .SetLoops(-1)
      .SetTarget(&gameObject());
}

void UI_GemReward::ShowOffer(int gemRewardIndex) {
  // The draw happens once per showing, before the box is opened. The cash and the need for an ad
  // are thus fixed before the player taps anything.
  const GemOffer offer =
      GemRewardRules::OfferFor(gemRewardIndex, engine::Engine::Current().random());
  // Below the first drawn index the field keeps the value it had before.
  if (gemRewardIndex >= GemRewardRules::kFirstDrawnIndex) GemRewardIndex = offer.windowIndex;
  CashReward = offer.cash;
  NeedAd = offer.needAd;
  // The text and the payment in OnClickBtClaim both use CashReward, so the player receives the
  // amount shown.
  if (RewardCash) RewardCash->SetText(MoneyFormat::FormatCash(CashReward));
  SetActive(AdIcon, NeedAd);
  if (NeedAd) PlaceAdIcon();
}

// The ad icon stands left of the open button's label as it is drawn, 20 units away.
void UI_GemReward::PlaceAdIcon() {
  if (!AdIcon || !Open) return;
  auto* label = Open->gameObject().GetComponent<engine::Text>();
  if (!label) return;
  engine::RectTransform& text = label->transform();
  // The preferred width can exceed the label's rectangle, so it is capped at the width the text
  // really has.
  const float textWidth = std::min(label->preferredWidth(), text.size().x);
  const float iconWidth = AdIcon->transform().size().x;
  engine::Vec2 at = AdIcon->transform().localPosition();
  // The sum treats both positions as centres, with the text centred in its label. For a label at x
  // 0 with text 100 wide and an icon 40 wide: 0 - 50 - 20 - 20 = -90. Only x changes; the icon
  // keeps its height.
  at.x = text.localPosition().x - textWidth / 2 - kAdIconGap - iconWidth / 2;
  AdIcon->transform().SetLocalPosition(at);
}

// The guide's first reward cannot be declined and pictures no reached target.
void UI_GemReward::ShowBoxTitle(int gemRewardIndex) {
  const bool declinable = gemRewardIndex != 0;
  SetActive(mNoThanksButton, declinable);
  if (!BoxTitleGem) return;
  BoxTitleGem->gameObject().SetActive(declinable);
  if (!declinable) return;
  const std::string name =
      ChipItem::kLevelSpritePrefix + std::to_string(GemRewardRules::BoxTitleLevel(gemRewardIndex));
  // If the atlas has no sprite of that name, the picture set before stays.
  if (const engine::Sprite* sprite = ResLoader::Instance().GetSprite(ChipItem::kAtlas, name))
    BoxTitleGem->SetSprite(sprite);
}

void UI_GemReward::ShowCashOutProgress() {
  const int cash = SaveManager::Instance().GetBalance(RewardType::Cash);
  // When there is no next tier the target is 0, which hides the tips and empties the bars below.
  const int target = CashOutLink::Get().NextCashTarget(cash).value_or(0);
  const int missing = target - cash;
  for (LanguageLabel* tips : LoadingTips) {
    tips->gameObject().SetActive(missing > 0);
    tips->SetParams({MoneyFormat::FormatCash(missing), MoneyFormat::FormatCash(target)});
    tips->SetKey("box_reward_tips1");
  }
  // With 300 cash and a target of 500, 200 are missing and the bar fills to 0.6. The casts matter,
  // since integer division would give 0 for any cash below the target; the check on target
  // prevents a division by zero.
  const float fill = target > 0 ? static_cast<float>(cash) / static_cast<float>(target) : 0.f;
  for (engine::Image* image : LoadingFill) image->SetFillAmount(fill);
  // The payout pictures come with the cash-out art; until then the icons stay hidden.
  const engine::Sprite* payout = ResLoader::Instance().GetSprite(
      GameConst::AtlasCashOutCard,
      kGemRewardPayIconPrefix + LanguageManager::Instance().GetPayoutName());
  for (engine::Image* icon : PayIcon) {
    icon->gameObject().SetActive(payout != nullptr);
    if (payout) icon->SetSprite(payout);
  }
}

void UI_GemReward::OnClickBtOpen() {
  if (!NeedAd) {
    RevealReward();
    return;
  }
  // The ad can end after this window is gone, so the callback holds a weak reference and does
  // nothing then. It also runs after an interstitial shown in place of the video; if no ad can be
  // shown it does not run, and the box stays closed for another tap.
  engine::Weak<UI_GemReward> self(this);
  AdShowHelper::ShowRewarded(
      [self] {
        if (UI_GemReward* window = self.Get()) window->RevealReward();
      },
      kAdDescription);
}

void UI_GemReward::RevealReward() {
  // Checked before the box is hidden, so a missing reward side does not leave the window empty.
  if (!RewardObj) return;
  SetActive(BoxObj, false);
  RewardObj->SetActive(true);
  engine::RectTransform& reward = RewardObj->transform();
  reward.SetLocalScale({0, 0});
  engine::TweenManager& tweens = engine::Tweens();
  engine::Sequence pop = tweens.CreateSequence();
  // The handle is local, so the target is what lets KillAnimations find this tween later.
  pop.Append(tweens.Scale(reward, kBoxPopScale, kRevealSeconds))
      .Append(tweens.Scale(reward, 1.f, kBoxSettleSeconds))
      .SetTarget(RewardObj);
}

void UI_GemReward::OnClickBtClaim() {
  // The cash flies from where the amount is shown, or from the origin when that text is missing.
  // The position is read while the window is still open.
  const engine::Vec2 from = RewardCash ? RewardCash->transform().position() : engine::Vec2{};
  SaveManager::Instance().AddRewardWithFly(RewardType::Cash, CashReward, from);
  Close();
}

void UI_GemReward::OnClickBtNo() {
  Close();
}

// Claiming and declining both end here. The pending flag is cleared before the window closes, so
// whatever the closing triggers already sees it as false.
void UI_GemReward::Close() {
  MainController::GemRewardToShow = false;
  CloseSelf();
}

void UI_GemReward::KillAnimations() {
  // The two stored sequences are killed by handle, the reveal by its target object.
  seq.Kill();
  BoxSeq.Kill();
  if (RewardObj) engine::Tweens().KillTweensOf(RewardObj, true);
}
