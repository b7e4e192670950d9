/*
 * Runs the waiting window on two repeating timers, one turning the spinner and one adding dots and
 * finally closing the window. OnShow resets the state and starts both; OnHide stops them.
 */
#include "monetisation/UI_ADMask.h"

#include "core/controller/MainController.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimerManager.h"
#include "core/windows/UiHelpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UI_ADMask::OnInit() {
  mImage = FindChild<engine::Image>(gameObject(), "Image");
  mText = FindChild<engine::Text>(gameObject(), "Text");
}

void UI_ADMask::OnShow(const std::any&) {
  mSeconds = 0;
  mDots.clear();
  ShowFrame(1);
  TimerManager& timers = TimerManager::Instance();
  // The spinner's timer is registered under the image and the other under the window, so OnHide
  // must remove each by its own key. Frames run from 1 to 15: 14 % 15 + 1 is 15, and 15 % 15 + 1
  // is 1.
  if (mImage)
    timers.AddTimer(
        mImage, kFrameSeconds, 0, [this] { ShowFrame(mFrame % kFrameCount + 1); }, kFrameSeconds);
  timers.AddTimer(this, 1, 0, [this] { OnSecond(); });
}

void UI_ADMask::OnHide() {
  TimerManager& timers = TimerManager::Instance();
  if (mImage) timers.RemoveTimer(mImage);
  timers.RemoveTimer(this);
}

void UI_ADMask::OnLanguageChange() {
  RefreshText();
}

void UI_ADMask::ShowFrame(int frame) {
  mFrame = frame;
  if (!mImage) return;
  // If a frame's picture is not found, the previous one stays.
  if (const engine::Sprite* sprite =
          ResLoader::Instance().GetSprite(kAtlas, kFramePrefix + std::to_string(frame)))
    mImage->SetSprite(sprite);
}

// Fires at show and then every second: three dots, then the window goes.
void UI_ADMask::OnSecond() {
  // The first three calls add a dot each; the fourth closes the window.
  if (++mSeconds > kDotCount) {
    CloseSelf();
    return;
  }
  mDots += ".";
  RefreshText();
}

void UI_ADMask::RefreshText() {
  if (mText) mText->SetText(MainController::GetText(LanguageEnum::ad_loading_tip) + mDots);
}
