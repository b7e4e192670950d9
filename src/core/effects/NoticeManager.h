#pragma once

#include <functional>
#include <string>

#include "core/controller/LazySingleton.h"
#include "engine/base/Math.h"
#include "engine/scene/Weak.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The notice banner that slides down from the top of the screen. Tapping it runs its action and
// hides it; a swipe up or sideways hides it; otherwise it hides itself after its time. A notice
// shown while one is down replaces the text and restarts the time without moving the banner.
class NoticeManager : public LazySingleton<NoticeManager> {
 public:
  static constexpr const char* kCanvasPath = "Prefabs/UI/NoticeCanvas";
  static constexpr const char* kObjectName = "NoticeManager";
  static constexpr float kSlideDistance = 435;
  static constexpr float kSlideInSeconds = 0.3f;
  static constexpr float kSlideOutSeconds = 0.15f;
  static constexpr float kSwipeWatchInterval = 0.01f;
  // Screen pixels a held press moves up or sideways to swipe the notice away.
  static constexpr float kSwipePixels = 20;

  // Builds the notice canvas at the scene root with the banner at rest (once).
  void InitNotice();
  void ShowNotice(const std::string& text, std::function<void()> onClick, float duration);

  engine::GameObject* canvas() const { return mNoticeManager.Get(); }
  engine::GameObject* banner() const;
  bool showing() const { return mShowing; }

 private:
  void OnBannerClick();
  void SlideIn(float duration);
  void StartHideTimer(float duration);
  void WatchSwipe();
  void Hide();

  engine::Weak<engine::GameObject> mNoticeManager;
  engine::Weak<engine::Button> mBg;
  engine::Weak<engine::Text> mText;
  float mBeginPosY = 0;
  bool mShowing = false;
  std::function<void()> mOnClick;
  engine::Vec2 mBeginTouchPos;
  // A press began while the swipe watch ran, so mBeginTouchPos is where it began.
  bool mTouchBegan = false;
};
