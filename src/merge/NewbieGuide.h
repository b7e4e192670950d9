#pragma once

#include <array>

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/scene/Weak.h"
#include "merge/ChipCell.h"
#include "merge/GuideArgs.h"

class UI_Game_Merge;
struct GuideClosedMsg;
struct ShowCashOutGuideMsg;

namespace engine {
class GameObject;
}

// The newbie guide as the game window runs it. On the first board of a save the player makes two
// guided swipes: each step lifts the chips that take part into the board's input catcher, which
// the guide window shows above its dim, and only the step's one direction is taken; a step ends
// in the fall of its merge and the next one starts with the refill after it. In pack B the first
// cash and the first gift card lead to a guide on the cash and gift-card buttons. `GuideStep` of
// the player record counts the steps: 0 first board, 1 cash guide, 2 and 3 the guided swipes,
// 4 finishing, 5 and more done.
class NewbieGuide {
 public:
  static constexpr int kCashGuideStep = 1;
  static constexpr int kDrag1Step = 2;
  static constexpr int kDrag2Step = 3;
  static constexpr int kFinishStep = 4;
  static constexpr int kDoneStep = 5;
  static constexpr float kAmazonGuideCheckSeconds = 0.2f;
  static constexpr const char* kPaypalImagePath = "bottom/btnNode/shop/Image";
  static constexpr const char* kAmazonButtonPath = "Top/Panel/Amazon";
  static constexpr const char* kRectPath = "Rect";
  static constexpr const char* kBoardPath = "center/GameCore";
  static constexpr const char* kNewPlayerActive = "UI_NewPlayerActive";
  static constexpr const char* kAmazonCashOut = "UI_AmazonCashOut";

  explicit NewbieGuide(UI_Game_Merge& window) : mWindow(window) {}

  // A guide cut short by closing the game is not resumed: the board it needs is gone.
  static void SkipInterruptedGuide();
  // While a guided swipe waits, only its direction is taken.
  static bool AllowsSwipe(int nDisX, int nDisY);

  // The board was built: the first board goes straight to the first guided swipe outside pack B
  // or once the first cash guide has run.
  void OnBoardBuilt();
  void StartDragGuide();
  // Hooks in a move: the swap, each fall and the refill 0.2 s after it.
  void OnChipsSwapped();
  void OnChipsFell();
  void OnChipsRefilled();

  // The cash-out guide requests are heard for the life of the window, the guide's close and the
  // new-player activity's close while it shows; the window owns the subscriptions.
  void SubscribeCashOutGuide();
  void SubscribeWhileShown();
  void UnsubscribeWhileShown();

  // The guide window's board steps show the input catcher (and the chips in it) above the dim;
  // the catcher keeps its place on the screen. Null when the window has no catcher.
  engine::GameObject* LiftInputCatcher(engine::GameObject& guideWindow);
  void ReturnInputCatcher();

 private:
  struct CatcherHome {
    engine::Weak<engine::GameObject> parent;
    int siblingIndex = 0;
    engine::Vec2 anchorMin{}, anchorMax{}, anchoredPosition{}, sizeDelta{}, localScale{1, 1};
  };

  void StartDragGuideNextFrame();
  static engine::Task StartDragGuideAfterFrame(engine::Weak<UI_Game_Merge> window);
  void StartSecondDragGuide();
  void FinishBoardGuide();
  void LiftChips(const std::array<ChipCell, 4>& cells);
  void PutLiftedChipsBack();
  engine::GameObject* BoardRect() const;
  void ShowGuide(GuideType type, engine::GameObject* target);
  void CloseShowingGuide();
  void OnShowCashOutGuide(const ShowCashOutGuideMsg& msg);
  void ShowCashGuide();
  void WaitToShowAmazonGuide();
  void OnGuideClosed(const GuideClosedMsg& msg);
  static bool IsGuideBusy();
  engine::GameObject* InputCatcher() const;

  UI_Game_Merge& mWindow;
  CatcherHome mCatcherHome;
  bool mCatcherLifted = false;
};
