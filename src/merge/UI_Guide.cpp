/*
 * Lays a guide step over its target: OnShow measures the target, cuts the mask hole, and sets up
 * the hand, panel and tap area for the step. MeasureTarget stores the hole's centre and size in
 * the window's space, and the later steps read them, so it has to run first. A tap on the hole
 * advances the saved guide step and closes the window. OnHide then gives back the board's input
 * catcher and reports which step ended and whether it was tapped.
 */
#include "merge/UI_Guide.h"

#include <algorithm>
#include <array>

#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/save/GameData.h"
#include "core/text/LanguageManager.h"
#include "core/windows/UiHelpers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectHoleImage.h"
#include "merge/GameController.h"
#include "merge/NewbieGuide.h"
#include "merge/UI_Game_Merge.h"
#include "monetisation/StaManager.h"

namespace {

// These two steps are the ones OnShow also lets through outside pack B.
bool IsDragGuide(GuideType type) {
  return type == GuideType::Drag1 || type == GuideType::Drag2;
}

// Looked up afresh at each use because the game window can be gone; callers must accept null.
NewbieGuide* BoardGuide() {
  UI_Game_Merge* game = GameController::Instance().gameMerge.Get();
  return game ? &game->guide() : nullptr;
}

}  // namespace

void UI_Guide::OnInit() {
  mLayer = UILayer::MaskLayer;
  FindParts();
  if (auto* button = mClickArea ? mClickArea->GetComponent<engine::Button>() : nullptr)
    AddClick(*button, [this] { OnClickGuideArea(); });
}

void UI_Guide::FindParts() {
  engine::GameObject& root = gameObject();
  mMaskImage = FindChild<engine::RectHoleImage>(root, "Mask");
  mClickArea = root.Find("ClickArea");
  mHand = root.Find("hand");
  animator = FindChild<engine::Animator>(root, "hand");
  mDialogueRect = root.Find("dialogue");
  mCashGuideRect = root.Find("cashGuide");
  mCashGuideIcon = FindChild<engine::Image>(root, "cashGuide/Icon");
  mAmazonGuideRect = root.Find("amazonGuide");
}

void UI_Guide::OnShow(const std::any& msg) {
  const auto* args = std::any_cast<GuideArgs>(&msg);
  // OnHide sends this flag and the step in its message, so both are set before any early close; a
  // tap from an earlier showing must not count again.
  mIsClickGuideArea = false;
  // A message of another type is treated as Drag1, which passes the pack check and is then closed
  // below for want of a target.
  mGuideStep = args ? args->Type : GuideType::Drag1;
  if (!MainController::IsPackB() && !IsDragGuide(mGuideStep)) {
    CloseSelfNow();
    return;
  }
  if (!args || !MeasureTarget(*args)) {
    engine::Log::Warning("UI_Guide: step {} has no target to point at",
                         static_cast<int>(mGuideStep));
    CloseSelfNow();
    return;
  }
  CutHole();
  HidePanels();
  if (mHand) mHand->SetActive(true);
  // A swipe loop left from an earlier step would go on moving the hand away from the new hole.
  m_seq.Kill();
  // The margin is already included. A target 100 high centred at y 300 has a hole 150 high, so the
  // cash panel goes to y 375 and the panel on the other side to y 225.
  const float halfHoleHeight = mHoleSize.y * 0.5f;
  switch (mGuideStep) {
    case GuideType::Cashout_Cash:
      StaManager::Instance().SendGuide(kCashEvent);
      SetHandTapping(true);
      ShowPanelAt(mCashGuideRect, {mHoleCenter.x, mHoleCenter.y + halfHoleHeight});
      ShowPayoutLogo();
      break;
    case GuideType::Drag1:
    case GuideType::Drag2:
      StaManager::Instance().SendGuide(mGuideStep == GuideType::Drag1 ? kDrag1Event : kDrag2Event);
      SetHandTapping(false);
      ShowDragGuide();
      break;
    case GuideType::Cashout_Amazon:
      StaManager::Instance().SendGuide(kAmazonEvent);
      SetHandTapping(true);
      ShowPanelAt(mAmazonGuideRect, {mHoleCenter.x, mHoleCenter.y - halfHoleHeight});
      break;
    // This step gets just the hole, the hand and the tap area: no event is sent and no panel is
    // shown.
    case GuideType::ClickCash:
      break;
  }
  if (mClickArea) {
    // The tap area covers the whole hole, margin included, so a tap just beside the target still
    // counts.
    mClickArea->transform().SetLocalPosition(mHoleCenter);
    mClickArea->transform().SetSizeDelta(mHoleSize);
  }
}

// The target may sit under a scaled parent: its corners, not its size, give the hole.
bool UI_Guide::MeasureTarget(const GuideArgs& args) {
  engine::GameObject* target = args.Rect.Get();
  if (!target) return false;
  engine::RectTransform& window = transform();
  engine::Vec2 low{0, 0}, high{0, 0};
  const std::array<engine::Vec2, 4> corners = target->transform().GetWorldCorners();
  for (size_t i = 0; i < corners.size(); ++i) {
    const engine::Vec2 p = window.InverseTransformPoint(corners[i]);
    // The first corner starts both bounds; starting from zero would stretch the hole to include
    // the window's origin. Taking the extremes of all four corners also covers a rotated target.
    low = i == 0 ? p : engine::Vec2{std::min(low.x, p.x), std::min(low.y, p.y)};
    high = i == 0 ? p : engine::Vec2{std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  mHoleCenter = {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f};
  // The margin is added once per axis, so it is half on each side. Corners spanning (10, 20) to
  // (110, 70) give the centre (60, 45) and the size 150 by 100.
  mHoleSize = {high.x - low.x + kHoleMargin, high.y - low.y + kHoleMargin};
  return true;
}

// The mask takes the hole in its own space, which spans the window exactly or, under a notch,
// reaches further up than the window does.
void UI_Guide::CutHole() {
  // Done before the mask check, so the hand finds the target even without a mask.
  if (mHand) mHand->transform().SetLocalPosition(mHoleCenter);
  if (!mMaskImage) return;
  // The centre goes through world space because the mask's local origin need not be the window's.
  const engine::Vec2 world = transform().TransformPoint(mHoleCenter);
  mMaskImage->SetVector("_Center", mMaskImage->transform().InverseTransformPoint(world));
  // The mask takes half extents, whatever the parameter names suggest: a hole 250 wide is passed
  // as 125.
  mMaskImage->SetFloat("_Width", mHoleSize.x * 0.5f);
  mMaskImage->SetFloat("_Height", mHoleSize.y * 0.5f);
}

void UI_Guide::HidePanels() {
  // A panel from an earlier step would otherwise stay visible beside the new hole.
  for (engine::GameObject* panel : {mCashGuideRect, mAmazonGuideRect, mDialogueRect})
    if (panel) panel->SetActive(false);
}

void UI_Guide::ShowPanelAt(engine::GameObject* panel, engine::Vec2 position) {
  if (!panel) return;
  panel->SetActive(true);
  panel->transform().SetAnchoredPosition(position);
}

// Without its picture the logo stays hidden rather than showing a blank square.
void UI_Guide::ShowPayoutLogo() {
  if (!mCashGuideIcon) return;
  const engine::Sprite* logo = ResLoader::Instance().GetSprite(
      GameConst::AtlasCashOutCard, kCardLogoPrefix + LanguageManager::Instance().GetPayoutName());
  mCashGuideIcon->SetSprite(logo);
  mCashGuideIcon->gameObject().SetActive(logo != nullptr);
}

// The tap animation presses the hand's picture; without it the picture rests at its own pose.
void UI_Guide::SetHandTapping(bool on) {
  // The animator is looked up on the hand object itself, so once it exists mHand is not null
  // below. Switching it off can freeze the picture in mid-press, hence the scale reset.
  if (!animator) return;
  animator->SetEnabled(on);
  if (on)
    animator->Play(kTapClip);
  else if (engine::GameObject* picture = mHand->GetChild(0))
    picture->transform().SetLocalScale({1, 1});
}

void UI_Guide::ShowDragGuide() {
  NewbieGuide* guide = BoardGuide();
  // The catcher comes up under this window and stays there until OnHide returns it. Without one
  // the hand simply rests on the hole.
  engine::GameObject* catcher = guide ? guide->LiftInputCatcher(gameObject()) : nullptr;
  if (!catcher) return;
  // The lifted catcher would otherwise be drawn over the hand, as later siblings are on top.
  if (mHand) mHand->SetAsLastSibling();
  LoopHandOverLiftedChips(*catcher);
}

// The hand shows the swipe: from the first lifted chip, the one to move, to the second.
void UI_Guide::LoopHandOverLiftedChips(engine::GameObject& catcher) {
  // The swipe needs two lifted chips, a start and an end; with fewer the hand stays still.
  if (!mHand || catcher.childCount() < 2) return;
  engine::RectTransform& hand = mHand->transform();
  // Both positions are read once, so the loop does not follow chips that move later.
  const engine::Vec2 from = catcher.GetChild(0)->transform().position();
  const engine::Vec2 to = catcher.GetChild(1)->transform().position();
  engine::TweenManager& tweens = engine::Tweens();
  m_seq = tweens.CreateSequence();
  // The callback puts the hand back at the start of every round; a round lasts 0.4 + 1 + 0.2 = 1.6
  // s.
  m_seq.AppendCallback([&hand, from] { hand.SetPosition(from); })
      .AppendInterval(kHandWaitSeconds)
      .Append(tweens.Move(hand, to, kHandMoveSeconds))
      .AppendInterval(kHandRestSeconds)
      .SetLoops(-1)
      .SetTarget(mHand);
}

void UI_Guide::OnClickGuideArea() {
  mIsClickGuideArea = true;
  // The saved step moves on before the close, so listeners to the closing message already see the
  // new value.
  if (GameData* data = MainController::UserData()) ++data->GuideStep;
  CloseSelfNow();
}

// The cash-out window the tapped guide leads to is the game window's to open (GuideClosedMsg).
void UI_Guide::OnHide() {
  m_seq.Kill();
  // Called for every step, including those that lifted nothing, and before the message, so that
  // listeners find the board's input restored.
  if (NewbieGuide* guide = BoardGuide()) guide->ReturnInputCatcher();
  EventCenter::Send(GuideClosedMsg{mGuideStep, mIsClickGuideArea});
}
