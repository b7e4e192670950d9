/*
 * Builds one banner from a prefab and drives it with tweens and timers. ShowNotice slides it in,
 * the end of that slide starts the hide timer and the swipe watch, and a tap, a swipe or the timer
 * leads to Hide, which slides it back. mShowing is true only from the end of the slide-in until
 * Hide begins. The two timers have different owners, the banner object for hiding and the manager
 * for the swipe watch, so replacing one leaves the other running.
 */
#include "core/effects/NoticeManager.h"

#include <cmath>
#include <utility>

#include "core/runtime/LogUtil.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimerManager.h"
#include "core/windows/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

void NoticeManager::InitNotice() {
  if (mNoticeManager) return;
  engine::GameObject* canvas = ResLoader::Instantiate(kCanvasPath);
  if (!canvas) return;
  canvas->SetName(kObjectName);
  mNoticeManager = canvas;
  engine::GameObject* first = canvas->GetChild(0);
  auto* button = first ? first->GetComponent<engine::Button>() : nullptr;
  if (!button) {
    LogUtil::Error("公告模板缺少按钮," + std::string(kCanvasPath));
    return;
  }
  mBg = button;
  mText = FindChild<engine::Text>(*first, "Content");
  // The anchored height, so a canvas that grows with the screen keeps the banner above its top.
  mBeginPosY = first->transform().anchoredPosition().y;
  button->SetInteractable(false);
  first->SetActive(false);
  AddClick(*button, [this] { OnBannerClick(); });
}

engine::GameObject* NoticeManager::banner() const {
  return mBg ? &mBg->gameObject() : nullptr;
}

void NoticeManager::ShowNotice(const std::string& text, std::function<void()> onClick,
                               float duration) {
  if (!mBg) InitNotice();
  if (!mBg) return;
  if (mText) mText->SetText(text);
  mOnClick = std::move(onClick);
  engine::GameObject& object = mBg->gameObject();
  // A slide-out left running would deactivate the banner at its end, just after this call had
  // activated it.
  engine::Engine::Current().tweens().KillTweensOf(&object);
  object.SetActive(true);
  if (mShowing)
    StartHideTimer(duration);
  else
    SlideIn(duration);
}

void NoticeManager::SlideIn(float duration) {
  engine::GameObject& object = mBg->gameObject();
  engine::Weak<engine::Button> bg = mBg;
  // The target height is absolute: with a rest height of 200 the banner stops at 200 - 435 = -235,
  // wherever the slide began.
  engine::Engine::Current()
      .tweens()
      .MoveAnchoredY(object.transform(), mBeginPosY - kSlideDistance, kSlideInSeconds)
      .OnComplete([this, bg, duration] {
        if (!bg) return;
        bg->SetInteractable(true);
        mShowing = true;
        StartHideTimer(duration);
        // Forgets any earlier press, so a finger already down when the watch starts cannot be
        // measured against an old start point.
        mTouchBegan = false;
        TimerManager::Instance().AddTimer(
            this, kSwipeWatchInterval, 0, [this] { WatchSwipe(); }, kSwipeWatchInterval);
      });
}

void NoticeManager::StartHideTimer(float duration) {
  // One timer per owner: a new one replaces the running one.
  TimerManager::Instance().AddTimer(
      &mBg->gameObject(), duration, 1, [this] { Hide(); }, duration);
}

void NoticeManager::WatchSwipe() {
  const engine::EventSystem& events = engine::Engine::Current().eventSystem();
  if (events.primaryPressedThisFrame()) {
    mBeginTouchPos = events.primaryPosition();
    mTouchBegan = true;
    return;
  }
  if (!mTouchBegan || !events.primaryHeld()) return;
  // Screen pixels grow downwards: an upward move lowers y.
  engine::Vec2 moved = events.primaryPosition() - mBeginTouchPos;
  // A press moving from y 300 to y 279 gives 21 and hides the banner; exactly 20 does not.
  // Downward moves alone never count, while sideways moves count in both directions.
  if (-moved.y > kSwipePixels || std::fabs(moved.x) > kSwipePixels) Hide();
}

void NoticeManager::OnBannerClick() {
  if (mOnClick) {
    // Runs a copy, because the action may show another notice, which would overwrite mOnClick
    // while it is executing.
    auto action = mOnClick;
    action();
  }
  Hide();
}

void NoticeManager::Hide() {
  TimerManager& timers = TimerManager::Instance();
  // Done before the mBg check, so the swipe watch stops even when the banner has been destroyed.
  timers.RemoveTimer(this);
  mShowing = false;
  mOnClick = nullptr;
  if (!mBg) return;
  engine::GameObject& object = mBg->gameObject();
  timers.RemoveTimer(&object);
  engine::TweenManager& tweens = engine::Engine::Current().tweens();
  tweens.KillTweensOf(&object);
  mBg->SetInteractable(false);
  engine::Weak<engine::GameObject> weak = &object;
  tweens.MoveAnchoredY(object.transform(), mBeginPosY, kSlideOutSeconds).OnComplete([weak] {
    if (weak) weak->SetActive(false);
  });
}
