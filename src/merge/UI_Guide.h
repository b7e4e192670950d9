#pragma once

#include "core/windows/UIView.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Math.h"
#include "merge/GuideArgs.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectHoleImage;
}  // namespace engine

// The newbie guide's overlay on the mask layer: the screen dimmed but for a hole around one
// target, a pointing hand and, in the cash-out steps, a text panel beside the hole. A tap in the
// hole counts the step as done and closes the overlay; a tap on the dim part does nothing. In
// the board steps the board's input catcher, with the chips the step lifts into it, is moved
// above the dim, and the hand shows the swipe to make.
class UI_Guide : public UIView {
 public:
  static constexpr float kHoleMargin = 50.f;
  static constexpr float kHandWaitSeconds = 0.4f;
  static constexpr float kHandMoveSeconds = 1.f;
  static constexpr float kHandRestSeconds = 0.2f;
  static constexpr const char* kCardLogoPrefix = "card_logo_";
  static constexpr const char* kTapClip = "tap";
  static constexpr int kDrag1Event = 100;
  static constexpr int kDrag2Event = 101;
  static constexpr int kCashEvent = 103;
  static constexpr int kAmazonEvent = 104;

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;

  // The step of this showing.
  GuideType guideStep() const { return mGuideStep; }

 private:
  void FindParts();
  // The hole's centre and size in the window's local space, around the target's rectangle.
  bool MeasureTarget(const GuideArgs& args);
  void CutHole();
  void HidePanels();
  void ShowPanelAt(engine::GameObject* panel, engine::Vec2 position);
  void ShowPayoutLogo();
  void SetHandTapping(bool on);
  void ShowDragGuide();
  void LoopHandOverLiftedChips(engine::GameObject& catcher);
  void OnClickGuideArea();

  engine::RectHoleImage* mMaskImage = nullptr;
  engine::GameObject* mClickArea = nullptr;
  engine::GameObject* mHand = nullptr;
  engine::Animator* animator = nullptr;
  engine::GameObject* mDialogueRect = nullptr;
  engine::GameObject* mCashGuideRect = nullptr;
  engine::Image* mCashGuideIcon = nullptr;
  engine::GameObject* mAmazonGuideRect = nullptr;
  GuideType mGuideStep = GuideType::Drag1;
  bool mIsClickGuideArea = false;
  engine::Sequence m_seq;
  engine::Vec2 mHoleCenter{};
  engine::Vec2 mHoleSize{};
};
