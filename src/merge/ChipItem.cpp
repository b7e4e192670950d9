#include "merge/ChipItem.h"

#include <string>

#include "core/controller/MainController.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimerManager.h"
#include "core/save/GameData.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/ChipGrid.h"

namespace {

constexpr int kShowIvLevel = 7;

void ShowSprite(engine::Image* image, const std::string& name) {
  if (!image) return;
  if (const engine::Sprite* sprite = ResLoader::Instance().GetSprite(ChipItem::kAtlas, name))
    image->SetSprite(sprite);
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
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
}

void ChipItem::SetLevel(int nLevel, bool /*bReward*/) {
  if (mLevel == ChipGrid::kCashChip || mLevel == ChipGrid::kGiftCardChip) return;
  mLevel = nLevel;
  if (nLevel > 0) {
    ShowSprite(Icon, kLevelSpritePrefix + std::to_string(nLevel));
    if (TextNun) TextNun->SetText(std::to_string(nLevel));
  }
  if (Icon) Icon->gameObject().SetActive(nLevel > 0);
  SetActive(Cash, nLevel == ChipGrid::kCashChip);
  SetActive(Amazon, nLevel == ChipGrid::kGiftCardChip);
  SetTouchEnable(true);
  if (nLevel == ChipGrid::kTopLevel)
    StartYuanAnimation();
  else
    StopYuanAnimation();
  GameData* data = MainController::UserData();
  if (nLevel >= kShowIvLevel && data && !data->ShowIV) data->ShowIV = true;
}

void ChipItem::SetTouchEnable(bool bEnable) {
  if (boxCollider2D) boxCollider2D->SetEnabled(bEnable);
}

void ChipItem::StartYuanAnimation() {
  if (!ImgYuan) return;
  ImgYuan->SetActive(true);
  mYuanFrame = 0;
  TimerManager& timers = TimerManager::Instance();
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
  mYuanFrame = mYuanFrame % kYuanFrames + 1;
  ShowSprite(ImgYuan->GetComponent<engine::Image>(),
             kYuanSpritePrefix + std::to_string(mYuanFrame));
}
