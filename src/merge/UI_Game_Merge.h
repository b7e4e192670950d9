#pragma once

#include <array>
#include <string>

#include "core/windows/UIView.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "merge/ChipGrid.h"
#include "merge/ChipLife.h"
#include "merge/GameBars.h"
#include "merge/GemBar.h"
#include "merge/MergeBoard.h"
#include "merge/MoveReport.h"
#include "merge/NewbieGuide.h"
#include "merge/PropReport.h"
#include "merge/PropSelectStatus.h"

class ChipItem;
class InputController;
struct RestartGameMsg;

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The main screen: the chip board in the middle and the top bar with the balances, the life bar,
// the run's score and the best chip. The rules decide a whole move at once; the window then plays
// it as awaited steps (the swap, each merge's slide and level-up, the fall and the refill) with
// the board input closed until the move has ended.
class UI_Game_Merge : public UIView {
 public:
  static constexpr float kCellSize = 205.f;
  static constexpr float kBoardOrigin = -410.f;
  static constexpr engine::Vec2 kParkedPosition{10000.f, 10000.f};
  static constexpr float kSwapSeconds = 2.f / 15.f;
  static constexpr float kGatherSeconds = 2.f / 15.f;
  static constexpr float kFallSeconds = 2.f / 15.f;
  static constexpr double kMergeSeconds = 0.2;
  static constexpr double kRefillDelaySeconds = 0.2;
  static constexpr float kFailShakeDistance = 10.f;
  static constexpr float kFailShakeSeconds = 0.05f;
  static constexpr int kCashChance = 30;
  static constexpr int kMergeCash = 5;
  static constexpr int kMergeGold = 50;
  static constexpr int kForceComboNewPlayerSteps = 9;
  static constexpr float kCenterYPackB = 60.f;
  static constexpr float kCenterYPackA = 120.f;
  static constexpr const char* kChipTemplate = "Prefabs/Game/ChipItem";
  static constexpr const char* kBannerPlacement = "首页展示";
  static constexpr const char* kClearUpType = "本局消除3次的次数";
  static constexpr const char* kFailSound = "fail";
  static constexpr double kPropCascadeDelay = 0.3;
  static constexpr const char* kHammerItemName = "炸弹";
  static constexpr const char* kGiftBoxWindow = "UI_GiftBox";
  static constexpr const char* kWheelWindow = "UI_Wheel";
  static constexpr const char* kDrawBoxWindow = "UI_DrawBox";
  // The wheel's message when the chip game opens it.
  static constexpr int kWheelFromGame = 1;

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;

  // One move of the chip on the board by one cell (exactly one of nDisX, nDisY is -1 or 1).
  void SwapChips(ChipItem& chip, int nDisX, int nDisY);

  // The prop buttons of the bottom bar: turn a selection on or off, or earn one more prop at
  // count 0 (a rewarded ad in pack B, 10000 gold otherwise).
  void OnClickBtHammer() { OnClickProp(PropSelectStatus::Bome); }
  void OnClickBtAdd() { OnClickProp(PropSelectStatus::Plus); }
  void OnClickBtDelete() { OnClickProp(PropSelectStatus::Delete); }
  void SetAllChipBomeEnable(bool bEnable) { SetPropSelection(PropSelectStatus::Bome, bEnable); }
  void SetAllChipPlusEnable(bool bEnable) { SetPropSelection(PropSelectStatus::Plus, bEnable); }
  void SetAllChipDeleteEnable(bool bEnable) { SetPropSelection(PropSelectStatus::Delete, bEnable); }
  // A marker tap: the selected prop is used on the chip and its cascade plays, with the board
  // input closed until the cascade has ended.
  void BomeChipFromContainer(int chipData) { UseProp(PropSelectStatus::Bome, chipData); }
  void PlusChip(int chipData) { UseProp(PropSelectStatus::Plus, chipData); }
  void DeleteChip(int chipData) { UseProp(PropSelectStatus::Delete, chipData); }
  void RefreshHammerView();
  void RefreshPropViews();
  // The gem bar as the save record leaves it, and the gem reward a merge to its target earned.
  void InitGemBar();
  void ShowGemReward();

  // The end of a move notes the gift boxes and the score wheel it earned, and after the life
  // check grants one reward of the move (a key, the gift boxes or the wheel).
  void UpdateRewardFlags();
  void GrantMoveRewards();
  // The wheel, unless a new player's first moves are still on or another reward window is up.
  void ShowGameWheel();
  // The key slots show the keys held; with three the nine-box draw opens, unless it is up.
  void RefreshKeys();
  PropSelectStatus SelectStatus() const { return mSelectStatus; }
  // What the rules decided for the last prop used.
  const PropReport& lastProp() const { return mLastProp; }
  // The board node the chip views stand on.
  engine::GameObject* BoardObject() const { return mBoardNode; }
  // The board's input catcher (null when the template has none).
  InputController* inputCatcher() const { return mInput; }
  NewbieGuide& guide() { return mGuide; }
  // Every chip's touch area on or off.
  void SetAllChipTouch(bool bEnable);

  static engine::Vec2 GetChipPos(ChipCell cell);
  // Builds the whole board anew from the rules (the guide layout in the first game).
  void CreateChips();
  void RefreshMaxMerge();

  const MergeBoard& board() const { return mBoard; }
  // What the rules decided for the last move taken (the one in play while not at rest).
  const MoveReport& lastMove() const { return mLastMove; }
  // No move is being played.
  bool IsAtRest() const { return mAtRest; }
  bool IsInputOpen() const;
  bool PropEnable() const { return mPropEnable; }
  int nCurLife() const { return mLife.value(); }
  int nMaxLevel() const { return mMaxLevel; }
  // The chip view of a cell as the player sees it now; nullptr for an empty cell.
  ChipItem* ViewAt(ChipCell cell) const;
  // The chip whose view stands on a cell now; ChipGrid::kNoChip for none.
  int ChipShownAt(ChipCell cell) const;

 private:
  void FindParts();
  void BuildChipViews();
  void ShowBoard();
  void ResetRunView();
  void SetInput(bool enabled);
  void BindInput();
  void RegisterFlyTargets();
  void PlaceView(int chip, ChipCell cell);
  void RecycleChip(int chip);
  void RecountMaxLevel();
  void ClearRewardFlags();

  engine::Task PlayMove(MoveReport report);
  engine::Task PlayMerge(const MergeStep& step);
  engine::Task PlayFall(const MergeStep& step);
  void StartMerge(const MergeStep& step);
  void FinishMerge(const MergeStep& step);
  void EndMove(const MoveReport& report);
  void AddScore(int score, engine::Vec2 worldPos);
  void ChangeLife(int value);
  void CheckLife();
  void PlayFailShake(const MoveReport& report);
  void PlayComboSound(int combo);

  void RefreshScoreText();
  void RefreshLifeBar();
  void RefreshBalanceTexts();

  struct PropButton {
    engine::GameObject* imgNum = nullptr;
    engine::Text* textNum = nullptr;
    engine::GameObject* imgV = nullptr;
    engine::GameObject* objBuyGold = nullptr;
    engine::Text* mTextBuyGold = nullptr;
    engine::GameObject* mTextBtn = nullptr;
    engine::GameObject* cancel = nullptr;
  };
  void FindPropButtons();
  void SubscribePropMessages();
  void OnClickProp(PropSelectStatus prop);
  void BuyPropWithGold(PropSelectStatus prop);
  void SetPropSelection(PropSelectStatus prop, bool on);
  void UseProp(PropSelectStatus prop, int chip);
  engine::Task PlayProp(PropReport report);
  void RefreshPropView(PropSelectStatus prop);
  PropButton& PropButtonOf(PropSelectStatus prop);
  void SubscribeMessages();
  // A new run: param 0 starts one (once the board is at rest), any other value only lifts the
  // ended state.
  void OnRestartGame(const RestartGameMsg& e);
  void BeginNewRun();
  void RestartRun();

  MergeBoard mBoard;
  MoveReport mLastMove;
  std::array<ChipItem*, ChipGrid::kChips> mViews{};
  // The cell each view shows its chip on (ChipGrid::kNoChip while parked).
  std::array<int, ChipGrid::kChips> mViewCell{};
  ChipLife mLife;
  bool mAtRest = true;
  bool mPropEnable = true;
  bool mPlayFail = true;
  // A new run was asked for while a move played; it starts when the move ends.
  bool mRestartPending = false;
  int nCurCombo = 0;
  int nLastCombo = 0;
  int ChangeMoves = 0;
  int OneDragGrade = 0;
  int mMaxLevel = 0;
  // What the move in play has earned for its end.
  bool mAddKey = false;
  bool mShowFourBOx = false;
  bool mShowWheel = false;

  engine::GameObject* mCenterNode = nullptr;
  engine::GameObject* mBoardNode = nullptr;
  engine::GameObject* ChipItemPrefab = nullptr;
  InputController* mInput = nullptr;
  engine::Image* mScoreBlock = nullptr;
  engine::Image* LifeLoading = nullptr;
  engine::Text* textScore = nullptr;
  engine::Text* mGoldText = nullptr;
  engine::Text* mCashText = nullptr;
  engine::Text* mAmazonText = nullptr;
  GameBars mBars;
  // Hammer, plus and delete.
  std::array<PropButton, 3> mPropButtons{};
  PropSelectStatus mSelectStatus = PropSelectStatus::None;
  PropReport mLastProp;
  GemBar mGemBar;
  NewbieGuide mGuide{*this};
};
