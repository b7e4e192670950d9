/*
 * Shows reward progress as a row of pictures and leads each earned reward to its window.
 * LoadingGem is kept in slot order with the spare last, so every slide rotates it, and the other
 * methods rely on that order. An earned reward runs as a task: it waits on flags shared through
 * MainController, raises the saved count, moves the bar and passes the reached picture to the
 * window. Find has to come first, and InitGemBar then sets the bar from the saved count.
 */
#include "merge/GemBar.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "core/controller/MainController.h"
#include "core/runtime/ResLoader.h"
#include "core/save/GameData.h"
#include "core/windows/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/async/TaskScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "merge/ChipItem.h"
#include "merge/GemRewardRules.h"
#include "merge/UI_GemReward.h"

namespace {

constexpr const char* kGemDoneMark = "Check";
constexpr const char* kGemOpenMark = "Box";
constexpr int kGemBarTopLevel = 10;

void ShowChipPicture(engine::Image& image, int level) {
  // If the atlas has no sprite for the level, the old picture stays.
  if (const engine::Sprite* sprite = ResLoader::Instance().GetSprite(
          ChipItem::kAtlas, ChipItem::kLevelSpritePrefix + std::to_string(level)))
    image.SetSprite(sprite);
}

engine::Image* MarkOf(engine::Image& gem, const char* mark) {
  return FindChild<engine::Image>(gem.gameObject(), mark);
}

void ShowMark(engine::Image& gem, const char* mark, bool shown) {
  if (engine::GameObject* child = gem.gameObject().Find(mark)) child->SetActive(shown);
}

// Polled by the waiting task; a single raised flag is enough to hold the next gem reward back.
bool NoRewardWindowPending() {
  return !MainController::GemRewardToShow && !MainController::GiftBoxToShow &&
         !MainController::DrawBoxToShow && !MainController::GameWheelToShow;
}

}  // namespace

void GemBar::Find(engine::GameObject& window) {
  mRoot = window.Find(kRoot);
  // Without the root the pointers stay null, and the drawing methods skip null pictures.
  if (!mRoot) return;
  GemLoadingFill = FindChild<engine::Image>(*mRoot, "LoadingFill");
  // The children are numbered from 1, the array from 0: "Gem1" is slot 0 and "Gem5" is the spare.
  for (int i = 0; i < kGems; ++i)
    LoadingGem[i] = FindChild<engine::Image>(*mRoot, "Gem" + std::to_string(i + 1));
  for (int i = 0; i < kPositions; ++i)
    if (engine::GameObject* point = mRoot->Find("Pos" + std::to_string(i + 1)))
      GemPosList[i] = &point->transform();
}

void GemBar::SetShown(bool shown) {
  if (mRoot) mRoot->SetActive(shown);
}

void GemBar::InitGemBar(int gemRewardIndex) {
  // Tweens are ended first; one still running would overwrite the positions and alphas set below.
  FinishTweens();
  if (GemLoadingFill) GemLoadingFill->SetFillAmount(GemRewardRules::BarFill(gemRewardIndex));
  const auto targets = GemRewardRules::BarTargets(gemRewardIndex);
  const int done = GemRewardRules::BarDoneSlots(gemRewardIndex);
  // For a count of 4 the pictures show levels 8, 10, 10, 10 with the first two ticked. Position,
  // scale and alpha are all reset, since earlier slides may have moved, scaled or faded any of
  // these pictures.
  for (int i = 0; i < kPositions; ++i) {
    engine::Image* gem = LoadingGem[i];
    if (!gem) continue;
    ShowChipPicture(*gem, targets[i]);
    gem->transform().SetPosition(PositionOf(i));
    gem->transform().SetLocalScale({1, 1});
    SetDone(*gem, i < done);
    SetGemAlpha(*gem, 1.f);
  }
  // The spare waits unseen on the last position until a slide needs it.
  if (engine::Image* spare = LoadingGem[kGems - 1]) {
    ShowChipPicture(*spare, kGemBarTopLevel);
    spare->transform().SetPosition(PositionOf(kPositions - 1));
    SetGemAlpha(*spare, 0.f);
  }
}

void GemBar::ShowGemReward(engine::Object& owner) {
  if (IsRewardWaiting()) return;
  mWaitingReward =
      engine::Engine::Current().tasks().Start(WaitAndShowGemReward(), &owner, "gem reward");
}

bool GemBar::IsRewardWaiting() const {
  // Zero means no wait was ever started. The number of a finished task is simply no longer
  // running, so it needs no reset.
  return mWaitingReward != 0 && engine::Engine::Current().tasks().IsRunning(mWaitingReward);
}

engine::Task GemBar::WaitAndShowGemReward() {
  engine::Until noOtherReward{NoRewardWindowPending};
  co_await noOtherReward;
  // Read after the wait, not before it; if there is no user data by then, the reward is neither
  // counted nor shown.
  GameData* data = MainController::UserData();
  if (!data) co_return;
  // Counted before Advance, which uses the count minus one as an index and so needs at least 1.
  ++data->GemRewardIndex;
  engine::Image* flyingGem = Advance(data->GemRewardIndex);
  std::any message;
  // The message stays empty if the picture is missing, rather than holding a null pointer.
  if (flyingGem) message = flyingGem;
  OpenRewardWindow(std::move(message));
}

void GemBar::OpenRewardWindow(std::any flyingGem) {
  // Raised before the window opens, so a waiting reward sees it as pending. This method lowers it
  // again only when opening fails.
  MainController::GemRewardToShow = true;
  // A window that cannot open must not keep every later reward waiting.
  if (!MainController::OpenWindow<UI_GemReward>(std::move(flyingGem)))
    MainController::GemRewardToShow = false;
}

engine::Task GemBar::ShowGuideGemReward() {
  co_await engine::Seconds{kGuideRewardDelay};
  // The guide may have moved on meanwhile, and a reward that is up keeps its place.
  const GameData* data = MainController::UserData();
  if (data && data->GuideStep == 0 && !MainController::GemRewardToShow) OpenRewardWindow({});
}

engine::Image* GemBar::Advance(int gemRewardIndex) {
  FinishTweens();
  // Rewards 1 and 2 tick slots 0 and 1 in place; the fill changes only at the second.
  if (gemRewardIndex <= GemRewardRules::kBarDoneSlots) {
    engine::Image* gem = LoadingGem[gemRewardIndex - 1];
    if (gem) SetDone(*gem, true);
    if (GemLoadingFill) GemLoadingFill->SetFillAmount(GemRewardRules::BarFill(gemRewardIndex));
    return gem;
  }
  // Two targets are already done, so the one just reached stands in slot 2. It has to be taken
  // before Slide, which moves it to index 1.
  engine::Image* flyingGem = LoadingGem[2];
  Slide();
  return flyingGem;
}

// The reached target leaves at the front, the next three move up and a new level-10 target grows
// in at the end; the pictures then take their new places in the list.
void GemBar::Slide() {
  engine::TweenManager& tweens = engine::Tweens();
  if (LoadingGem[0]) FadeGem(*LoadingGem[0], 0.f, kSlideSeconds);
  // Each picture moves one slot forward. The goals are the fixed position points, not the
  // neighbours' current places, so the order of the moves does not matter.
  for (int from : {1, 3, 2})
    if (engine::Image* gem = LoadingGem[from])
      tweens.Move(gem->transform(), PositionOf(from - 1), kSlideSeconds);
  // The first done target leaves as this one is ticked, so two stay done and the fill needs no
  // change.
  if (LoadingGem[2]) SetDone(*LoadingGem[2], true);
  if (engine::Image* spare = LoadingGem[kGems - 1]) {
    ShowChipPicture(*spare, kGemBarTopLevel);
    // Shrunk to nothing before it is made opaque, so it does not flash up at full size.
    spare->transform().SetLocalScale({0, 0});
    spare->transform().SetPosition(PositionOf(kPositions - 1));
    SetGemAlpha(*spare, 1.f);
    SetDone(*spare, false);
    tweens.Scale(spare->transform(), 1.f, kSlideSeconds);
  }
  // Indexes 0 1 2 3 4 become 1 2 3 4 0: the faded front picture is the new spare. The tweens
  // already hold their own pictures, so they run on undisturbed.
  std::rotate(LoadingGem.begin(), LoadingGem.begin() + 1, LoadingGem.end());
}

// A slide still running ends where it was going before the bar changes again.
void GemBar::FinishTweens() {
  engine::TweenManager& tweens = engine::Tweens();
  for (engine::Image* gem : LoadingGem) {
    if (!gem) continue;
    // The object, the picture and each mark are ended separately, as Slide moves and scales the
    // transform while FadeGem fades the picture and its marks one by one.
    tweens.KillTweensOf(&gem->gameObject(), true);
    tweens.KillTweensOf(gem, true);
    for (const char* mark : {kGemDoneMark, kGemOpenMark})
      if (engine::Image* image = MarkOf(*gem, mark)) tweens.KillTweensOf(image, true);
  }
}

void GemBar::SetDone(engine::Image& gem, bool done) {
  // Both colours are opaque, so the current alpha is put back; otherwise ticking a faded picture
  // would make it visible.
  const float alpha = gem.alpha();
  engine::Color color = done ? engine::Color::White() : kOpenColor;
  color.a = alpha;
  gem.SetColor(color);
  ShowMark(gem, kGemDoneMark, done);
  ShowMark(gem, kGemOpenMark, !done);
}

// The marks fade with their picture, so a faded target leaves no tick behind.
void GemBar::SetGemAlpha(engine::Image& gem, float alpha) {
  gem.SetAlpha(alpha);
  for (const char* mark : {kGemDoneMark, kGemOpenMark})
    if (engine::Image* image = MarkOf(gem, mark)) image->SetAlpha(alpha);
}

void GemBar::FadeGem(engine::Image& gem, float alpha, float seconds) {
  engine::TweenManager& tweens = engine::Tweens();
  tweens.Fade(gem, alpha, seconds);
  for (const char* mark : {kGemDoneMark, kGemOpenMark})
    if (engine::Image* image = MarkOf(gem, mark)) tweens.Fade(*image, alpha, seconds);
}

engine::Vec2 GemBar::PositionOf(int slot) const {
  engine::RectTransform* point = GemPosList[slot];
  // A missing position point gives the zero position. The slot has to be 0 to 3, as the spare has
  // no point of its own.
  return point ? point->position() : engine::Vec2{};
}
