/*
 * Runs a single reusable gift object that is switched on for each showing and off again when it is
 * clicked or has crossed the screen. ShowBalloon creates it if needed and activates it; OnEnable
 * then chooses the look and starts a tween that drives PlaceOnPath. A click goes by the look
 * chosen for that showing. The gift is remembered through a weak reference, so if the object is
 * gone the next showing builds a new one, whose count of showings starts again at 0.
 */
#include "rewards/GiftBallon.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/ResLoader.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/GiftBallon_Record.h"
#include "core/text/LanguageEnum.h"
#include "core/windows/UIManager.h"
#include "core/windows/UiHelpers.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

std::optional<RewardType> BalloonRowType(const GiftBallon_Record& row) {
  return ParseEnumName<RewardType>(row.Name());
}

// A row is still to be won while it weighs something and the player holds less than its limit
// (a limit of 0 or less never excludes it).
bool IsBalloonRowOpen(const GiftBallon_Record& row) {
  if (row.Weight() <= 0) return false;
  const std::optional<RewardType> type = BalloonRowType(row);
  // A name that is no RewardType closes the row, so a row that was picked has a type to pay.
  if (!type) return false;
  return row.Limit() <= 0 || row.Limit() > SaveManager::Instance().GetBalance(*type);
}

}  // namespace

void GiftBallon::Install() {
  MainController::ShowGiftBalloon = [] { ShowBalloon(); };
}

GiftBallon* GiftBallon::Current() {
  return mGiftBallon->Get();
}

void GiftBallon::ShowBalloon() {
  GiftBallon* gift = Current();
  if (!gift) gift = Create();
  if (!gift) return;
  engine::GameObject& object = gift->gameObject();
  // Switching off and on again makes OnEnable run even while the gift is still crossing, which
  // moves on to the next look and restarts the run.
  object.SetActive(false);
  object.SetAsLastSibling();
  object.SetActive(true);
}

// The template's root starts inactive, so the first activation is the first showing's.
GiftBallon* GiftBallon::Create() {
  engine::RectTransform* layer = MainController::UIMgr().GetLayerParent(UILayer::NormalLayer);
  if (!layer) return nullptr;
  mBollonRoot = engine::Weak<engine::GameObject>(&layer->gameObject());
  engine::GameObject* object = ResLoader::Instantiate(kTemplate, &layer->gameObject());
  if (!object) return nullptr;
  // The component joins an inactive object so that OnEnable cannot run before Setup has found the
  // parts; that would spend the first showing on a gift without them.
  object->SetActive(false);
  auto* gift = object->AddComponent<GiftBallon>();
  gift->Setup();
  mGiftBallon = engine::Weak<GiftBallon>(gift);
  return gift;
}

void GiftBallon::Setup() {
  engine::GameObject& root = gameObject();
  mPath = root.Find("ballon_path");
  Ballon = FindChild<engine::Image>(root, "ballon_path/Gift_Ballon/Ballon");
  Cash = root.Find("ballon_path/Gift_Ballon/Cash");
  if (auto rows = MainController::GetConfigRows<GiftBallon_Record>()) mRecords = *rows;
  if (auto* button = FindChild<engine::Button>(root, "ballon_path/Gift_Ballon"))
    AddClick(*button, [this] { OnBalloonClick(); });
}

void GiftBallon::OnEnable() {
  // Index counts showings from 0, so 0, 4 and 8 are balloons. The flag holds until the next
  // showing, and OnBalloonClick still reads it after hiding the gift.
  IsBallon = Index % kBalloonEvery == 0;
  ++Index;
  if (Ballon) Ballon->SetEnabled(IsBallon);
  SetActive(Cash, !IsBallon);
  StartCrossing();
}

void GiftBallon::StartCrossing() {
  if (!mPath) return;
  engine::TweenManager& tweens = engine::Tweens();
  // A tween left from an earlier crossing would go on moving the path, and its completion would
  // hide the gift midway.
  tweens.KillTweensOf(&gameObject());
  PlaceOnPath(0.f);
  tweens.Float(0.f, 1.f, kCrossSeconds, [this](float progress) { PlaceOnPath(progress); })
      .SetEase(engine::Ease::kLinear)
      .OnComplete([this] { Hide(); })
      .SetTarget(&gameObject());
}

// Left to right across the game screen, bobbing up and down on the way.
void GiftBallon::PlaceOnPath(float progress) {
  // With a half width of 640, progress 0.25 gives x = -320. Three bobs per crossing put the sine
  // at -1 there, so y is 260 - 70 = 190.
  const float half = CrossingHalfWidth();
  const float x = -half + 2.f * half * progress;
  const float bob = std::sin(2.f * std::numbers::pi_v<float> * kBobsPerCrossing * progress);
  mPath->transform().SetAnchoredPosition({x, kBaseY + kBobHeight * bob});
}

// From just beyond the left edge of the screen to just beyond its right edge, whatever its width.
float GiftBallon::CrossingHalfWidth() const {
  return (transform().size().x + mPath->transform().size().x) / 2.f;
}

void GiftBallon::Hide() {
  engine::Tweens().KillTweensOf(&gameObject());
  gameObject().SetActive(false);
}

const GiftBallon_Record* GiftBallon::PickBalloonReward() const {
  std::vector<const GiftBallon_Record*> open;
  // Filled in step with the open rows, so the index drawn from the weights points at the matching
  // row.
  std::vector<int> weights;
  for (const GiftBallon_Record* row : mRecords)
    if (IsBalloonRowOpen(*row)) {
      open.push_back(row);
      weights.push_back(row->Weight());
    }
  if (open.empty()) return nullptr;
  return open[static_cast<size_t>(GameUtil::WeightedRandomIndex(weights))];
}

void GiftBallon::OnBalloonClick() {
  // Hiding comes first: it stops the crossing and takes the button away before a window opens, so
  // one showing serves one click.
  Hide();
  UIManager& windows = MainController::UIMgr();
  if (!IsBallon) {
    windows.OpenWindow(kBigWinWindow, {}, nullptr, true);
    return;
  }
  const GiftBallon_Record* row = PickBalloonReward();
  // With every row closed the player gets a tip only, and the giveaways page stays shut.
  if (!row) {
    MainController::ShowTip(MainController::GetText(LanguageEnum::cash_out_not_enough_tips1));
    return;
  }
  const RewardType type = BalloonRowType(*row).value_or(RewardType::Empty);
  // A negative Num asks for a random amount under the row's name; 0 and above is handed on as it
  // stands.
  const int amount = row->Num() < 0 ? GameUtil::RandomRewardNum(row->Name()) : row->Num();
  GameUtil::OpenRewardWindow(type, amount, RewardSource::FlyBalloon, 0, {}, true);
  windows.OpenWindow(kGiveawaysWindow, {}, nullptr, true);
}
