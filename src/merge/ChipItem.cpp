/*
 * Shows one chip and passes taps on its prop markers to the game controller. Bind must run first:
 * it looks up the child objects that the other methods use and hides the overlays and markers.
 * SetLevel then drives the picture, the overlay frames, the touch area and the reward checks,
 * while the mark setters ask PropRules whether this chip's level takes the prop. Markers share one
 * shake, and the overlay runs on a timer keyed by its own object.
 */
#include "merge/ChipItem.h"

#include <string>

#include "core/controller/CashOutLink.h"
#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimerManager.h"
#include "core/save/GameData.h"
#include "core/windows/UiHelpers.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/ChipGrid.h"
#include "merge/GameController.h"
#include "merge/GemRewardRules.h"
#include "merge/PropRules.h"

namespace {

constexpr int kShowIvLevel = 7;

// A sprite that is not found leaves the previous picture in place.
void ShowSprite(engine::Image* image, const std::string& name) {
  if (!image) return;
  if (const engine::Sprite* sprite = ResLoader::Instance().GetSprite(ChipItem::kAtlas, name))
    image->SetSprite(sprite);
}

}  // namespace

void ChipItem::Bind(int chip) {
  Data = chip;
  engine::GameObject& root = gameObject();
  root.SetTag(kTag);
  Icon = FindChild<engine::Image>(root, "Icon");
  TextNun = FindChild<engine::Text>(root, "Icon/Num");
  ImgYuan = root.Find("ImgYuan");
  Cash = root.Find("Cash");
  Amazon = root.Find("Amazon");
  boxCollider2D = root.GetComponent<engine::BoxCollider2D>();
  SetActive(ImgYuan, false);
  SetActive(Cash, false);
  SetActive(Amazon, false);
  BindMarker(BomeObj, "BomeObj", &ChipItem::OnClickBtBome);
  BindMarker(AddObj, "AddObj", &ChipItem::OnClickBtAdd);
  BindMarker(DeleteObj, "DeleteObj", &ChipItem::OnClickBtDelete);
}

// Takes the pointer by reference so that it fills the member itself. The click handler captures
// `this`, so the chip must still exist when its marker is tapped.
void ChipItem::BindMarker(engine::GameObject*& marker, const char* path,
                          void (ChipItem::*onClick)()) {
  marker = gameObject().Find(path);
  if (!marker) return;
  marker->SetActive(false);
  if (auto* button = marker->GetComponent<engine::Button>())
    AddClick(*button, [this, onClick] { (this->*onClick)(); });
}

void ChipItem::SetLevel(int nLevel, bool bReward) {
  // Once a chip has level 0 or -1, later calls change nothing. A fresh chip starts at kRecycled,
  // -100, so its first level gets through.
  if (mLevel == ChipGrid::kCashChip || mLevel == ChipGrid::kGiftCardChip) return;
  mLevel = nLevel;
  if (nLevel > 0) {
    ShowSprite(Icon, kLevelSpritePrefix + std::to_string(nLevel));
    if (TextNun) TextNun->SetText(std::to_string(nLevel));
  }
  // Zero and negative levels have no numbered picture, so the icon is hidden, and its number with
  // it.
  if (Icon) Icon->gameObject().SetActive(nLevel > 0);
  SetActive(Cash, nLevel == ChipGrid::kCashChip);
  SetActive(Amazon, nLevel == ChipGrid::kGiftCardChip);
  // Setting a level also undoes an earlier SetTouchEnable(false).
  SetTouchEnable(true);
  // Only a merge makes a gem chip; a board drawn again (a restart included) shows its old ones.
  if (nLevel == ChipGrid::kTopLevel && bReward) CashOutLink::Get().OnGemChip();
  if (nLevel == ChipGrid::kTopLevel)
    StartYuanAnimation();
  else
    StopYuanAnimation();
  GameData* data = MainController::UserData();
  // The flag is only ever switched on here; a later, lower level does not clear it.
  if (nLevel >= kShowIvLevel && data && !data->ShowIV) data->ShowIV = true;
  if (bReward) GetGemReward(nLevel);
  StopShake();
}

void ChipItem::GetGemReward(int nLevel) {
  if (!MainController::IsPackB() || MainController::GemRewardToShow) return;
  const GameData* data = MainController::UserData();
  if (data && nLevel == GemRewardRules::TargetLevel(data->GemRewardIndex))
    EventCenter::SendNew<GemRewardMsg>();
}

void ChipItem::SetTouchEnable(bool bEnable) {
  if (boxCollider2D) boxCollider2D->SetEnabled(bEnable);
}

void ChipItem::StartYuanAnimation() {
  if (!ImgYuan) return;
  ImgYuan->SetActive(true);
  mYuanFrame = 0;
  TimerManager& timers = TimerManager::Instance();
  // Level 10 can be set again on a chip that is already playing, so the old timer goes first and
  // the frames restart.
  timers.RemoveTimer(ImgYuan);
  timers.AddTimer(
      ImgYuan, kYuanFrameSeconds, 0, [this] { ShowYuanFrame(); }, kYuanFrameSeconds);
}

void ChipItem::StopYuanAnimation() {
  if (!ImgYuan) return;
  TimerManager::Instance().RemoveTimer(ImgYuan);
  ImgYuan->SetActive(false);
}

void ChipItem::ShowYuanFrame() {
  // Frames run from 1 to 15: 0 gives 1, 14 gives 15, and 15 % 15 + 1 wraps back to 1.
  mYuanFrame = mYuanFrame % kYuanFrames + 1;
  ShowSprite(ImgYuan->GetComponent<engine::Image>(),
             kYuanSpritePrefix + std::to_string(mYuanFrame));
}

void ChipItem::SetBomeMark(bool bEnable) {
  // A chip the prop does not take goes the same way as false: the marker is hidden and the shake
  // stops.
  SetMark(BomeObj, bEnable && PropRules::TakesProp(PropSelectStatus::Bome, mLevel));
}

void ChipItem::SetPlusMark(bool bEnable) {
  SetMark(AddObj, bEnable && PropRules::TakesProp(PropSelectStatus::Plus, mLevel));
}

void ChipItem::SetDeleteMark(bool bEnable) {
  SetMark(DeleteObj, bEnable && PropRules::TakesProp(PropSelectStatus::Delete, mLevel));
}

bool ChipItem::IsMarked() const {
  for (const engine::GameObject* marker : {BomeObj, AddObj, DeleteObj})
    if (marker && marker->activeSelf()) return true;
  return false;
}

// The shake is shared by the three markers, so hiding one stops it even if another is showing.
// When changing props, hide the old marker before showing the new one.
void ChipItem::SetMark(engine::GameObject* marker, bool show) {
  SetActive(marker, show);
  if (show)
    StartShake();
  else
    StopShake();
}

void ChipItem::OnClickBtBome() {
  GameController::Instance().HammerChip(Data);
}

void ChipItem::OnClickBtAdd() {
  GameController::Instance().PlusDone(Data);
}

void ChipItem::OnClickBtDelete() {
  GameController::Instance().DeleteDone(Data);
}

// The shake is owned by the icon, so the moves' tweens of the view leave it alone.
void ChipItem::StartShake() {
  if (!Icon) return;
  engine::TweenManager& tweens = engine::Tweens();
  // Ends a running shake and returns to angle 0, so the new swing starts level.
  StopShake();
  engine::Sequence shake = tweens.CreateSequence();
  // One loop goes from 0 to 5 degrees in 0.1 s, to -5 in 0.2 s and back to 0 in 0.1 s. The middle
  // leg covers twice the angle in twice the time, and ending at 0 lets loops join without a jump.
  shake.Append(tweens.Rotate(transform(), kShakeDegrees, kShakeSeconds))
      .Append(tweens.Rotate(transform(), -kShakeDegrees, 2 * kShakeSeconds))
      .Append(tweens.Rotate(transform(), 0.f, kShakeSeconds))
      .SetLoops(-1);
  // This target is how StopShake finds the endless loop, which turns the chip's transform and not
  // the icon's.
  shake.SetTarget(Icon);
}

void ChipItem::StopShake() {
  if (Icon) engine::Tweens().KillTweensOf(Icon);
  // A killed shake can stop in mid-swing, so the angle is put back by hand.
  transform().SetLocalRotation(0.f);
}
