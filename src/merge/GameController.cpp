/*
 * Turns touch events into at most one chip swap per press and plays the banners and frame effects
 * that follow moves. A press stores the chip and the start point, drags are measured against that
 * point, and the first accepted swipe uses the choice up. The window, the board holder and the
 * chosen chip are weak references looked up at the time of use, so an action whose target is gone
 * is dropped. Effects are copies of templates that remove themselves through a timer or a delayed
 * call.
 */
#include "merge/GameController.h"

#include <cmath>
#include <string>

#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimerManager.h"
#include "core/windows/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Physics2D.h"
#include "engine/ui/Text.h"
#include "merge/ChipItem.h"
#include "merge/NewbieGuide.h"
#include "merge/UI_GameOver.h"
#include "merge/UI_Game_Merge.h"

void GameController::OnTouchDown(engine::Vec2 worldPos) {
  StartPos = worldPos;
  // Cleared first, so a press beside the chips does not leave the previous one chosen.
  ChoosenChip = nullptr;
  engine::GameObject* hit =
      engine::Physics2D::OverlapPoint(engine::Engine::Current().scene(), worldPos, ChipItem::kTag);
  ChipItem* chip = hit ? hit->GetComponent<ChipItem>() : nullptr;
  // A chip at level 0 or below cannot be picked up.
  if (chip && chip->level() > 0) ChoosenChip = chip;
}

void GameController::OnTouchDrag(engine::Vec2 worldPos) {
  ChipItem* chip = ChoosenChip.Get();
  UI_Game_Merge* window = gameMerge.Get();
  if (!chip || !window) return;
  const engine::Vec2 d{worldPos.x - StartPos.x, worldPos.y - StartPos.y};
  // The longer axis wins and a tie counts as vertical. A drag of (0.3, -0.1) gives the move (1,
  // 0); one of (0.1, -0.25) gives (0, -1).
  const bool horizontal = std::fabs(d.x) > std::fabs(d.y);
  const int sign = SwipeSign(horizontal ? d.x : d.y);
  // Too short so far: the chip stays chosen, and later drags are still measured from the press
  // point, so slow movement adds up.
  if (sign == 0) return;
  const int nDisX = horizontal ? sign : 0;
  const int nDisY = horizontal ? 0 : sign;
  // A direction the guide refuses does not use up the press; the finger can still turn to an
  // allowed one.
  if (!NewbieGuide::AllowsSwipe(nDisX, nDisY)) return;
  // Dropped before the swap, so the rest of the same drag cannot make a second move.
  ChoosenChip = nullptr;
  window->SwapChips(*chip, nDisX, nDisY);
}

void GameController::OnTouchUp() {
  ChoosenChip = nullptr;
}

int GameController::SwipeSign(float distance) {
  // The threshold itself does not count: exactly 0.2 gives 0.
  if (distance > kSwipeThreshold) return 1;
  if (distance < -kSwipeThreshold) return -1;
  return 0;
}

void GameController::ShowCombo(int nGroups) {
  // The daily task is credited at once, even if a later move replaces the banner before it
  // appears.
  if (nGroups >= kGreatMerges) EventCenter::Send(DailyTaskProgressMsg{DailyTaskKind::Win, 1});
  engine::TweenManager& tweens = engine::Tweens();
  // Only the waiting call has this controller as its target, so a banner already on screen is not
  // touched.
  tweens.KillTweensOf(this);
  tweens.DelayedCall(kComboDelay, [this, nGroups] { MakeComboBanner(nGroups); }).SetTarget(this);
}

void GameController::MakeComboBanner(int nGroups) {
  struct ComboKind {
    int minMerges;
    const char* text;
    const char* sound;
  };
  // Ordered from the highest threshold down, because the loop keeps the first match: 7 merges give
  // "WONDERFUL!", 4 give "GREAT!", 2 give "GOOD!" without a sound, and 1 gives no banner.
  static constexpr ComboKind kKinds[] = {
      {6, "WONDERFUL!", "3_wonderful"}, {kGreatMerges, "GREAT!", "2_great"}, {2, "GOOD!", nullptr}};
  const ComboKind* kind = nullptr;
  for (const ComboKind& k : kKinds)
    if (!kind && nGroups >= k.minMerges) kind = &k;
  engine::GameObject* parent = ChipContainer.Get();
  if (!kind || !parent) return;
  engine::GameObject* banner = ResLoader::Instantiate(kComboTemplate, parent);
  if (!banner) return;
  banner->transform().SetLocalPosition(kComboPosition);
  banner->transform().SetLocalScale({1, 1});
  if (auto* text = FindChild<engine::Text>(*banner, "textGood")) text->SetText(kind->text);
  if (kind->sound) MainController::PlaySound(kind->sound);
  // Targeted at the banner, not at this controller; otherwise the kill in ShowCombo would cancel
  // the removal and leave the banner on the board.
  engine::Tweens()
      .DelayedCall(kComboSeconds, [banner] { engine::GameObject::Destroy(banner); })
      .SetTarget(banner);
}

void GameController::GameOver() {
  // isFail makes a repeated call credit the challenge once, though the window is still asked to
  // open each time.
  if (!isFail) EventCenter::Send(DailyTaskProgressMsg{DailyTaskKind::Challenge, 1});
  isFail = true;
  engine::Log::Info("GameOver");
  MainController::OpenWindow<UI_GameOver>();
}

void GameController::RestartGame() {
  if (UI_Game_Merge* window = gameMerge.Get()) window->CreateChips();
}

void GameController::PlayMergeEffect(engine::GameObject& obj) {
  // The effect is created as a child of the chip view, so raising the view raises the effect with
  // it.
  obj.SetAsLastSibling();
  PlayFrameEffect(obj, {0, 0}, kMergeFramePrefix, kMergeFrames, kMergeEffectDelay);
}

void GameController::HammerChip(int chipData) {
  if (UI_Game_Merge* window = gameMerge.Get()) window->BomeChipFromContainer(chipData);
}

void GameController::PlusDone(int chipData) {
  if (UI_Game_Merge* window = gameMerge.Get()) window->PlusChip(chipData);
}

void GameController::DeleteDone(int chipData) {
  if (UI_Game_Merge* window = gameMerge.Get()) window->DeleteChip(chipData);
}

void GameController::PlayBombEffect(engine::Vec2 pos) {
  // The sound does not depend on the window; only the frames need a board to be placed on.
  MainController::PlaySound(kBombSound);
  if (UI_Game_Merge* window = gameMerge.Get())
    if (engine::GameObject* board = window->BoardObject())
      PlayFrameEffect(*board, pos, kBombFramePrefix, kBombFrames, kBombFrameSeconds);
}

// A copy of the frame effect template under `parent` shows the frames 1 to `frames` of the game
// atlas, one every 0.05 s, and is then destroyed.
void GameController::PlayFrameEffect(engine::GameObject& parent, engine::Vec2 pos,
                                     const char* framePrefix, int frames, float firstDelay) {
  engine::GameObject* effect = ResLoader::Instantiate(kMergeEffectTemplate, &parent);
  if (!effect) return;
  effect->transform().SetLocalPosition(pos);
  effect->transform().SetLocalScale({kMergeEffectScale, kMergeEffectScale});
  auto* image = effect->GetComponent<engine::Image>();
  // Shared, so that the count survives from tick to tick even if the timer copies the callback.
  auto frame = std::make_shared<int>(0);
  const std::string prefix = framePrefix;
  TimerManager::Instance().AddTimer(
      effect, kMergeFrameSeconds, 0,
      [effect, image, frame, frames, prefix] {
        // The tick after the last frame destroys the effect, which gives that frame its full time.
        // For a merge, ticks 1 to 15 show the frames and tick 16 ends it, 0.75 s after the first.
        if (++*frame > frames) {
          engine::GameObject::Destroy(effect);
          return;
        }
        // A missing sprite leaves the previous frame showing, and the count still goes on to the
        // end.
        if (const engine::Sprite* sprite =
                ResLoader::Instance().GetSprite(ChipItem::kAtlas, prefix + std::to_string(*frame)))
          if (image) image->SetSprite(sprite);
      },
      firstDelay);
}
