/*
 * Runs the merge board's window: a swipe or a prop use is computed by the board rules at once, and
 * the report they return is then replayed as animation. SwapChips and UseProp take the report and
 * start PlayMove or PlayProp, which step through merges and falls and finish in EndMove. While a
 * move plays, the rules' grid is ahead of the screen, so the animation code looks chips up in
 * mViewCell, the cell each view is shown on. mAtRest keeps a second move out until EndMove sets it
 * again.
 */
#include "merge/UI_Game_Merge.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/effects/FlyIconManager.h"
#include "core/effects/InputController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/AnimUtil.h"
#include "core/windows/UI_Setting.h"
#include "core/windows/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"
#include "engine/async/TaskScheduler.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/ChipItem.h"
#include "merge/GameController.h"
#include "merge/GatherPaths.h"
#include "merge/GiveawaysBtn.h"
#include "merge/GuardedPopup.h"
#include "merge/RewardPacing.h"
#include "monetisation/AdShowHelper.h"
#include "monetisation/StaManager.h"

namespace {

// Cells are numbered row by row. The cell must be on the grid: {-1, 1} would give the index of the
// last cell in row 0.
int CellIndex(ChipCell cell) {
  return cell.y * ChipGrid::kColumns + cell.x;
}

// The inverse of CellIndex; callers test for kNoChip before they pass a chip's stored index.
ChipCell CellOfIndex(int index) {
  return {index % ChipGrid::kColumns, index / ChipGrid::kColumns};
}

// Named awaitables: gcc 12 frees the condition of a temporary Until twice.
engine::Task WaitFor(engine::Tween tween) {
  engine::Until done{[tween] { return !tween.IsActive(); }};
  co_await done;
}

}  // namespace

void UI_Game_Merge::OnInit() {
  mLayer = UILayer::BackgroundLayer;
  GameController::Instance().gameMerge = this;
  FindParts();
  BindInput();
  RegisterFlyTargets();
  FindPropButtons();
  mGemBar.Find(gameObject());
  if (auto* setting = FindChild<engine::Button>(gameObject(), "Top/setting"))
    AddClick(*setting, [] { MainController::OpenWindow<UI_Setting>(); });
  if (ChipItemPrefab) ChipItemPrefab->transform().SetLocalPosition(kParkedPosition);
  RefreshLifeBar();
  // Comes before CreateChips, which chooses between the guide board and a random one by GuideStep.
  NewbieGuide::SkipInterruptedGuide();
  mGuide.SubscribeCashOutGuide();
  CreateChips();
  AdShowHelper::InitBanner(kBannerPlacement);
  mBars.Init(gameObject());
  if (engine::GameObject* giveaways = gameObject().Find("bottom/btnNode/cashOut"))
    giveaways->AddComponent<GiveawaysBtn>();
}

void UI_Game_Merge::FindParts() {
  engine::GameObject& root = gameObject();
  mCenterNode = root.Find("center");
  GameController::Instance().ChipContainer = mCenterNode;
  mBoardNode = root.Find("center/GameCore/Container");
  ChipItemPrefab = root.Find("center/GameCore/Container/ChipItem");
  mScoreBlock = FindChild<engine::Image>(root, "Top/score/Image/Image");
  textScore = FindChild<engine::Text>(root, "Top/score/Image/num");
  LifeLoading = FindChild<engine::Image>(root, "Top/Lv/ProgressBGImage/LifeLoading");
  mGoldText = FindChild<engine::Text>(root, "Top/Panel/Gold/num");
  mCashText = FindChild<engine::Text>(root, "Top/Panel/Cash/num");
  mAmazonText = FindChild<engine::Text>(root, "Top/Panel/Amazon/num");
}

// The board catcher hands press, drag and release to the controller in world units.
void UI_Game_Merge::BindInput() {
  engine::GameObject* catcher = gameObject().Find("center/GameCore/InputController");
  // Without a catcher mInput stays null, so SetInput does nothing and IsInputOpen answers false.
  if (!catcher) return;
  mInput = catcher->AddComponent<InputController>();
  mInput->onPress = [](const engine::PointerEventData& data) {
    GameController::Instance().OnTouchDown(data.world_position);
  };
  mInput->onDrag = [](const engine::PointerEventData& data) {
    GameController::Instance().OnTouchDrag(data.world_position);
  };
  mInput->onRelease = [](const engine::PointerEventData&) {
    GameController::Instance().OnTouchUp();
  };
}

void UI_Game_Merge::RegisterFlyTargets() {
  FlyIconManager& fly = FlyIconManager::Instance();
  engine::GameObject& root = gameObject();
  for (auto [type, path] : {std::pair{RewardType::Gold, "Top/Panel/Gold/Icon"},
                            std::pair{RewardType::Cash, "Top/Panel/Cash/Icon"},
                            std::pair{RewardType::Gem, "Top/Panel/Cash/Icon"},
                            std::pair{RewardType::Amazon, "Top/Panel/Amazon/Icon"},
                            std::pair{RewardType::Hammer, "bottom/btnNode/item"}})
    if (engine::GameObject* target = root.Find(path)) fly.RegisterTarget(type, target->transform());
  std::vector<engine::RectTransform*> keySlots;
  for (const char* path : GameBars::kKeySlotPaths) {
    engine::GameObject* slot = root.Find(path);
    // A missing slot is kept as null, so the positions in the list still match the slot numbers.
    keySlots.push_back(slot ? &slot->transform() : nullptr);
  }
  fly.RegisterKeyTargets(keySlots);
}

void UI_Game_Merge::SetInput(bool enabled) {
  if (mInput) mInput->SetInput(enabled);
}

bool UI_Game_Merge::IsInputOpen() const {
  return mInput && mInput->isInput;
}

void UI_Game_Merge::OnShow(const std::any&) {
  StaManager::Instance().SendRoundBegin();
  if (GameData* data = MainController::UserData()) data->GameCurScore = 0;
  const bool packB = MainController::IsPackB();
  if (mCenterNode)
    mCenterNode->transform().SetLocalPosition({0, packB ? kCenterYPackB : kCenterYPackA});
  mGemBar.SetShown(packB);
  InitGemBar();
  // Balance messages are not heard while the window is hidden, so each showing reads the texts
  // afresh from the save.
  RefreshBalanceTexts();
  RefreshKeys();
  SubscribeMessages();
  SubscribePropMessages();
  RefreshHammerView();
  RefreshPropViews();
  ResetRunView();
  mGuide.SubscribeWhileShown();
  mBars.Show(*this);
}

// Each message type subscribed in SubscribeMessages and SubscribePropMessages has its counterpart
// here; a new subscription needs one as well, or its handler would still be called on a hidden
// window.
void UI_Game_Merge::OnHide() {
  mGuide.UnsubscribeWhileShown();
  EventCenter::Unsubscribe<GemRewardMsg>(this);
  EventCenter::Unsubscribe<HammerChangedMsg>(this);
  EventCenter::Unsubscribe<PropCountChangedMsg>(this);
  EventCenter::Unsubscribe<GoldChangedMsg>(this);
  EventCenter::Unsubscribe<CashChangedMsg>(this);
  EventCenter::Unsubscribe<AmazonChangedMsg>(this);
  EventCenter::Unsubscribe<GameScoreChangedMsg>(this);
  EventCenter::Unsubscribe<RestartGameMsg>(this);
  EventCenter::Unsubscribe<KeyChangedMsg>(this);
  mBars.Hide(*this);
}

void UI_Game_Merge::SubscribeMessages() {
  EventCenter::Subscribe<GoldChangedMsg>(this, [this](const GoldChangedMsg& m) {
    // With an animation time the text runs from BeginValue; without one, or without the text, the
    // balances are reread from the save.
    if (mGoldText && m.AnimDur > 0)
      AnimUtil::AnimateBalanceText(*mGoldText, RewardType::Gold, m.BeginValue);
    else
      RefreshBalanceTexts();
  });
  EventCenter::Subscribe<CashChangedMsg>(this, [this](const CashChangedMsg& m) {
    if (mCashText && m.AnimDur > 0)
      AnimUtil::AnimateBalanceText(*mCashText, RewardType::Cash, m.BeginValue);
    else
      RefreshBalanceTexts();
  });
  EventCenter::Subscribe<AmazonChangedMsg>(this, [this](const AmazonChangedMsg& m) {
    if (mAmazonText && m.AnimDur > 0)
      AnimUtil::AnimateBalanceText(*mAmazonText, RewardType::Amazon, m.BeginValue);
    else
      RefreshBalanceTexts();
  });
  EventCenter::Subscribe<GameScoreChangedMsg>(
      this, [this](const GameScoreChangedMsg&) { RefreshScoreText(); });
  EventCenter::Subscribe<RestartGameMsg>(this,
                                         [this](const RestartGameMsg& e) { OnRestartGame(e); });
  EventCenter::Subscribe<GemRewardMsg>(this, [this](const GemRewardMsg&) { ShowGemReward(); });
  EventCenter::Subscribe<KeyChangedMsg>(this, [this](const KeyChangedMsg&) { RefreshKeys(); });
}

// Param 0 asks for a new run; any other value clears the failure flag and leaves the board alone.
// During a move the new run is put off until EndMove, since PlayMove would otherwise go on
// animating chips whose board has been replaced.
void UI_Game_Merge::OnRestartGame(const RestartGameMsg& e) {
  if (e.param != 0) {
    GameController::Instance().isFail = false;
    return;
  }
  if (mAtRest)
    BeginNewRun();
  else
    mRestartPending = true;
}

// The game-over figures of the next run count from this snapshot.
void UI_Game_Merge::BeginNewRun() {
  mRestartPending = false;
  if (GameData* data = MainController::UserData()) {
    data->oldGoldTemp = data->Gold;
    data->oldCashTemp = data->Cash;
    data->oldScoreAllTemp = data->GameAllScore;
    data->GameCurScore = 0;
    data->GameCurMergeCount = 0;
    data->GameCurMergeMaxNum = 0;
    data->GameCurScoreGift = 0;
  }
  ResetRunView();
  RestartRun();
}

void UI_Game_Merge::RestartRun() {
  StaManager::Instance().SendRoundBegin();
  // A failure shake still running would carry its chip off the new board's cell.
  for (ChipItem* view : mViews) engine::Tweens().KillTweensOf(view);
  GameController::Instance().RestartGame();
  GameController::Instance().isFail = false;
  if (GameData* data = MainController::UserData()) data->GameIsCanContinue = true;
}

void UI_Game_Merge::RefreshBalanceTexts() {
  SaveManager& save = SaveManager::Instance();
  if (mGoldText)
    mGoldText->SetText(MoneyFormat::FormatThousands(save.GetBalance(RewardType::Gold)));
  if (mCashText) mCashText->SetText(MoneyFormat::FormatCash(save.GetBalance(RewardType::Cash)));
  if (mAmazonText)
    mAmazonText->SetText(MoneyFormat::FormatAmazon(save.GetBalance(RewardType::Amazon)));
}

void UI_Game_Merge::RefreshScoreText() {
  GameData* data = MainController::UserData();
  if (textScore) textScore->SetText(std::to_string(data ? data->GameCurScore : 0));
}

void UI_Game_Merge::RefreshLifeBar() {
  // The cast keeps the division in floats; in whole numbers any life below full would give an
  // empty bar.
  if (LifeLoading)
    LifeLoading->SetFillAmount(static_cast<float>(mLife.value()) / ChipLife::kFullLife);
}

void UI_Game_Merge::ResetRunView() {
  RefreshScoreText();
  mLife.Refill();
  mBoard.StartNewRun();
  GameController::Instance().isFail = false;
  RefreshLifeBar();
  // A move's combo is the difference of these two counters, so they are reset together; clearing
  // one alone would give the next move a false count.
  nCurCombo = nLastCombo = 0;
}

// Builds the board in the rules first and then lets the views copy it. The move count starts at 0
// again, so the key pacing runs per board, not over the whole save.
void UI_Game_Merge::CreateChips() {
  // A selection still on would leave its markers on the new board's chips and the board closed.
  if (mSelectStatus != PropSelectStatus::None) SetPropSelection(mSelectStatus, false);
  ChangeMoves = 0;
  mMaxLevel = 0;
  // Views are made once and reused for later boards; the first slot stands for the whole array in
  // this test.
  if (mViews[0] == nullptr) BuildChipViews();
  GameData* data = MainController::UserData();
  // The fixed guide board is for a record still at step 0; without a record the board is random.
  if (data && data->GuideStep == 0)
    mBoard.BuildGuideBoard();
  else
    mBoard.BuildRandomBoard(engine::Engine::Current().random());
  ShowBoard();
  RecountMaxLevel();
  if (data && data->GuideStep > 0 && MainController::IsPackB()) MainController::TryShowSignIn();
  if (data && data->GuideStep == 0 && MainController::IsPackB() && !data->FirstGetCash)
    engine::Engine::Current().tasks().Start(GemBar::ShowGuideGemReward(), nullptr,
                                            "guide gem reward");
  // Comes last, because a guided swipe works on chips that already have their cells and levels.
  mGuide.OnBoardBuilt();
}

void UI_Game_Merge::InitGemBar() {
  const GameData* data = MainController::UserData();
  mGemBar.InitGemBar(data ? data->GemRewardIndex : 0);
}

void UI_Game_Merge::ShowGemReward() {
  mGemBar.ShowGemReward(*this);
}

void UI_Game_Merge::BuildChipViews() {
  if (!mBoardNode) return;
  for (int chip = 0; chip < ChipGrid::kChips; ++chip) {
    engine::GameObject* object = ResLoader::Instantiate(kChipTemplate, mBoardNode);
    if (!object) return;
    object->transform().SetLocalScale({1, 1});
    auto* view = object->AddComponent<ChipItem>();
    // The chip number indexes mViews and mViewCell alike, and it is the number the rules' grid and
    // the reports use.
    view->Bind(chip);
    mViews[chip] = view;
  }
}

// Every view takes the cell and level its chip has on the rules' grid.
void UI_Game_Merge::ShowBoard() {
  // Cleared first, so a chip without a view keeps no cell from the last board for ChipShownAt to
  // find.
  mViewCell.fill(ChipGrid::kNoChip);
  const ChipGrid& grid = mBoard.grid();
  for (int chip = 0; chip < ChipGrid::kChips; ++chip) {
    if (!mViews[chip]) continue;
    if (!grid.IsOnBoard(chip)) {
      RecycleChip(chip);
      continue;
    }
    PlaceView(chip, grid.ChipCellOf(chip));
    mViews[chip]->SetLevel(grid.ChipLevel(chip), false);
  }
}

// Cell {0, 0} lies at kBoardOrigin on both axes and each step adds kCellSize; the result is a
// local position under the chip's parent.
engine::Vec2 UI_Game_Merge::GetChipPos(ChipCell cell) {
  return {cell.x * kCellSize + kBoardOrigin, cell.y * kCellSize + kBoardOrigin};
}

void UI_Game_Merge::PlaceView(int chip, ChipCell cell) {
  mViewCell[chip] = CellIndex(cell);
  if (mViews[chip]) mViews[chip]->transform().SetLocalPosition(GetChipPos(cell));
}

// Takes a chip off the screen without destroying it: it loses its cell and waits at the parked
// position until a refill or a new board places it again.
void UI_Game_Merge::RecycleChip(int chip) {
  mViewCell[chip] = ChipGrid::kNoChip;
  ChipItem* view = mViews[chip];
  if (!view) return;
  // The newbie guide can have moved the chip into the input catcher. The parent is put back first,
  // because the parked position is meant relative to the board node.
  if (mBoardNode) view->gameObject().SetParent(mBoardNode);
  view->transform().SetLocalPosition(kParkedPosition);
}

// Answers for the screen, not for the rules' grid; the two differ while a move plays. The grid
// test comes first because an off-grid cell could share its index with a real one.
int UI_Game_Merge::ChipShownAt(ChipCell cell) const {
  if (!ChipGrid::OnGrid(cell)) return ChipGrid::kNoChip;
  for (int chip = 0; chip < ChipGrid::kChips; ++chip)
    if (mViewCell[chip] == CellIndex(cell)) return chip;
  return ChipGrid::kNoChip;
}

ChipItem* UI_Game_Merge::ViewAt(ChipCell cell) const {
  const int chip = ChipShownAt(cell);
  return chip == ChipGrid::kNoChip ? nullptr : mViews[chip];
}

void UI_Game_Merge::SetAllChipTouch(bool bEnable) {
  for (ChipItem* view : mViews)
    if (view) view->SetTouchEnable(bEnable);
}

// Counts the chips in the visible rows, so a high chip still waiting in the hidden rows does not
// show as the best. The count starts from 0 because a chip that leaves or loses a level can lower
// the maximum.
void UI_Game_Merge::RecountMaxLevel() {
  mMaxLevel = 0;
  for (int chip = 0; chip < ChipGrid::kChips; ++chip) {
    if (mViewCell[chip] == ChipGrid::kNoChip || !mViews[chip]) continue;
    if (CellOfIndex(mViewCell[chip]).y < ChipGrid::kVisibleRows)
      mMaxLevel = std::max(mMaxLevel, mViews[chip]->level());
  }
  RefreshMaxMerge();
}

void UI_Game_Merge::RefreshMaxMerge() {
  if (!mScoreBlock) return;
  if (const engine::Sprite* sprite = ResLoader::Instance().GetSprite(
          ChipItem::kAtlas, ChipItem::kLevelSpritePrefix + std::to_string(mMaxLevel)))
    mScoreBlock->SetSprite(sprite);
}

void UI_Game_Merge::SwapChips(ChipItem& chip, int nDisX, int nDisY) {
  // A swipe is taken when the last move has been played out, the run has not failed and the chip
  // has a cell; the cell test also keeps kNoChip out of CellOfIndex below.
  if (!mAtRest || GameController::Instance().isFail || mViewCell[chip.Data] == ChipGrid::kNoChip)
    return;
  mPropEnable = false;
  OneDragGrade = 0;
  ClearRewardFlags();
  ++ChangeMoves;
  GameData* data = MainController::UserData();
  // The count was raised just above, so the tenth move reads 10. The key is decided before
  // NewPlayerSteps goes down: the move that takes it from 1 to 0 does not earn one yet.
  mAddKey = data && RewardPacing::EarnsKey(ChangeMoves, data->NewPlayerSteps);
  if (data && data->NewPlayerSteps > 0) --data->NewPlayerSteps;
  // Uses the count after the decrement, so a move that brings it down to the limit already has
  // forced combos on.
  const bool forceComboOn = !data || data->NewPlayerSteps <= kForceComboNewPlayerSteps;
  // The rules play the whole move in this call, cascades and refills included; what follows only
  // shows the result.
  MoveReport report = mBoard.SwapChips(CellOfIndex(mViewCell[chip.Data]), nDisX, nDisY,
                                       engine::Engine::Current().random(), forceComboOn);
  mLastMove = report;
  if (!report.swapped) return;
  mAtRest = false;
  SetInput(false);
  // Each merge gives one life back in FinishMerge, so a swap with one merge breaks even. From a
  // single life the count drops to 0 for now, but CheckLife looks at it only in EndMove.
  ChangeLife(-1);
  mGuide.OnChipsSwapped();
  StaManager::Instance().SendStageEnd();
  // The report is moved into the task; mLastMove has taken its copy before that.
  engine::Engine::Current().tasks().Start(PlayMove(std::move(report)), this, "chip move");
}

engine::Task UI_Game_Merge::PlayMove(MoveReport report) {
  // Both chips are looked up before either cell is rewritten; after the first change a lookup
  // could find the wrong one.
  const int moved = ChipShownAt(report.from);
  const int partner = ChipShownAt(report.to);
  engine::TweenManager& tweens = engine::Tweens();
  // A failure shake of the last move may still run: it ends at its cell before this move starts.
  for (ChipItem* view : mViews) tweens.KillTweensOf(view, true);
  mViewCell[moved] = CellIndex(report.to);
  mViewCell[partner] = CellIndex(report.from);
  tweens.MoveLocal(mViews[moved]->transform(), GetChipPos(report.to), kSwapSeconds);
  engine::Tween partnerTween =
      tweens.MoveLocal(mViews[partner]->transform(), GetChipPos(report.from), kSwapSeconds);
  // Both swap tweens last kSwapSeconds, so waiting for the partner's covers the pair.
  co_await WaitFor(partnerTween);
  // Each merge is followed by its own fall and refill before the next starts, since the cells of a
  // later step refer to the board those leave behind.
  for (const MergeStep& step : report.merges) {
    co_await PlayMerge(step);
    co_await PlayFall(step);
  }
  EndMove(report);
}

// The slides take kGatherSeconds and the survivor changes after kMergeSeconds, so the first must
// not exceed the second, or the level would rise while chips are still on their way.
engine::Task UI_Game_Merge::PlayMerge(const MergeStep& step) {
  StartMerge(step);
  co_await engine::Seconds{kMergeSeconds};
  FinishMerge(step);
}

// The group slides into its survivor; every other chip is parked when its slide is done.
void UI_Game_Merge::StartMerge(const MergeStep& step) {
  ++nCurCombo;
  engine::TweenManager& tweens = engine::Tweens();
  const std::vector<CellList> paths = GatherPaths::SlidePaths(step.group);
  for (size_t i = 0; i < paths.size(); ++i) {
    // The survivor is chips[0] and has no path of its own, so path i belongs to chip i + 1.
    const int chip = step.chips[i + 1];
    ChipItem* view = mViews[chip];
    const CellList& path = paths[i];
    // A path of three cells has two moves, each with half of kGatherSeconds, so chips from near
    // and far arrive together. A path needs at least two cells, or the divisor would be 0.
    const float stepSeconds = kGatherSeconds / static_cast<float>(path.size() - 1);
    engine::Sequence slide = tweens.CreateSequence();
    // The path is walked backwards to path[0]. Its last cell, where the chip starts, is skipped:
    // with three cells, k takes the values 1 and 0.
    for (size_t k = path.size() - 1; k-- > 0;)
      slide.Append(tweens.MoveLocal(view->transform(), GetChipPos(path[k]), stepSeconds));
    slide.AppendCallback([this, chip] { RecycleChip(chip); });
    // The target lets KillTweensOf find the slide by its view.
    slide.SetTarget(view);
  }
  ++MainController::ClearUpTimes.value();
  StaManager::Instance().SendClearUp(kClearUpType);
}

void UI_Game_Merge::FinishMerge(const MergeStep& step) {
  PlayComboSound(nCurCombo - nLastCombo);
  const int survivor = step.chips[0];
  ChipItem* view = mViews[survivor];
  // Read before RecycleChip can park the view; otherwise the reward icon would fly from the parked
  // position.
  const engine::Vec2 worldPos = view->transform().position();
  if (step.newLevel == ChipGrid::kRecycled) {
    RecycleChip(survivor);
    // A cleared group may have held the highest chips, so the maximum has to be counted again; a
    // raised survivor can be compared with the old maximum instead.
    RecountMaxLevel();
  } else {
    view->SetLevel(step.newLevel, true);
    mMaxLevel = std::max(mMaxLevel, step.newLevel);
    GameController::Instance().PlayMergeEffect(view->gameObject());
  }
  // Asked for during the cascade and not at its end; PlayFall then waits for the popup to close.
  if (RewardPacing::MergeEarnsWheel(step.newLevel)) ShowGameWheel();
  AddScore(step.points, worldPos);
  // Gathers the points of the whole cascade: merges of 12000 and 9000 points earn the gift boxes
  // together, though neither does alone.
  OneDragGrade += step.points;
  RefreshMaxMerge();
  ChangeLife(1);
}

// The fall waits while a popup is up; the hidden rows are dealt their new chips 0.2 s after it.
engine::Task UI_Game_Merge::PlayFall(const MergeStep& step) {
  co_await engine::EndOfFrame{};
  engine::Until noPopup{[] { return !MainController::IsAnyPopupOpen(); }};
  co_await noPopup;
  engine::TweenManager& tweens = engine::Tweens();
  for (const ChipFall& fall : step.drop.falls) {
    // The goal is recorded as the fall starts, so a lookup during the tween already finds the chip
    // at its new cell.
    mViewCell[fall.chip] = CellIndex(fall.to);
    tweens.MoveLocal(mViews[fall.chip]->transform(), GetChipPos(fall.to), kFallSeconds);
  }
  // The report gives these chips one common level; the views take it here, before the next step is
  // played.
  for (int chip : step.forcedCombo.chips) mViews[chip]->SetLevel(step.forcedCombo.level, false);
  mGuide.OnChipsFell();
  co_await engine::Seconds{kRefillDelaySeconds};
  // A refill creates no object: it gives an existing chip a cell and a level and sets it down
  // without a tween.
  for (const ChipRefill& refill : step.refills) {
    PlaceView(refill.chip, refill.cell);
    mViews[refill.chip]->SetLevel(refill.level, false);
  }
  mGuide.OnChipsRefilled();
}

// The common end of a swipe and a prop use. It settles the shake, the combo and the reward flags
// first, then a waiting restart or the life check, and the rewards after that.
void UI_Game_Merge::EndMove(const MoveReport& report) {
  SetInput(true);
  // Equal counters mean that no merge was played since the last move ended.
  if (nCurCombo == nLastCombo && mPlayFail) PlayFailShake(report);
  mPlayFail = true;
  // The combo is shown before the next line sets the counters equal, which would make it 0.
  GameController::Instance().ShowCombo(nCurCombo - nLastCombo);
  nLastCombo = nCurCombo;
  UpdateRewardFlags();
  if (mRestartPending)
    BeginNewRun();
  else
    CheckLife();
  // Follows the life check so that the choice can see whether the run has ended.
  GrantMoveRewards();
  mPropEnable = true;
  // Until this is set, swipes and prop uses are refused and a restart waits in mRestartPending.
  mAtRest = true;
}

void UI_Game_Merge::ClearRewardFlags() {
  mAddKey = false;
  mShowFourBOx = false;
  mShowWheel = false;
}

void UI_Game_Merge::UpdateRewardFlags() {
  if (RewardPacing::EarnsGiftBox(OneDragGrade)) mShowFourBOx = true;
  // TakeScoreWheel moves LastWheelGrade in the record one step on when it answers true, so it is
  // asked once per move; a second call could use up another wheel.
  if (GameData* data = MainController::UserData())
    if (RewardPacing::TakeScoreWheel(data->GameAllScore, data->LastWheelGrade)) mShowWheel = true;
}

void UI_Game_Merge::GrantMoveRewards() {
  const RewardPacing::MoveFlags flags{mAddKey, mShowFourBOx, mShowWheel};
  switch (RewardPacing::ChooseMoveReward(flags, GameController::Instance().isFail,
                                         MainController::GiftBoxToShow)) {
    case RewardPacing::MoveReward::Key:
      SaveManager::Instance().AddRewardWithFly(RewardType::Key, 1, {0, 0});
      break;
    case RewardPacing::MoveReward::GiftBox:
      mShowFourBOx = false;
      GuardedPopup::Open(MainController::GiftBoxToShow, kGiftBoxWindow);
      break;
    case RewardPacing::MoveReward::Wheel:
      ShowGameWheel();
      break;
    case RewardPacing::MoveReward::None:
      break;
  }
}

void UI_Game_Merge::ShowGameWheel() {
  const GameData* data = MainController::UserData();
  if (!data || data->NewPlayerSteps > 0) return;
  // While one of these four windows is still to be shown, the wheel is dropped, not queued.
  if (MainController::GemRewardToShow || MainController::GameWheelToShow ||
      MainController::DrawBoxToShow || MainController::GiftBoxToShow)
    return;
  GuardedPopup::Open(MainController::GameWheelToShow, kWheelWindow, kWheelFromGame);
}

void UI_Game_Merge::RefreshKeys() {
  const GameData* data = MainController::UserData();
  if (!data) return;
  mBars.ShowKeys(data->Key);
  // Full slots open the draw box, also when the keys were already full as the window was shown.
  // The two flags keep a repeated KeyChangedMsg from opening it twice.
  if (data->Key >= GameBars::kKeySlots && !MainController::IsInDrawBox &&
      !MainController::DrawBoxToShow)
    GuardedPopup::Open(MainController::DrawBoxToShow, kDrawBoxWindow);
}

void UI_Game_Merge::AddScore(int score, engine::Vec2 worldPos) {
  if (GameController::Instance().isFail) return;
  GameData* data = MainController::UserData();
  if (!data) return;
  data->GameCurScore += score;
  SaveManager& save = SaveManager::Instance();
  save.AddReward(RewardType::GameAllScore, score);
  // The draw gives 0 to 99, so kCashChance is a percentage. It is made before the pack test, so
  // the random sequence advances in the same way in both packs.
  const bool cash =
      engine::Engine::Current().random().Range(0, 100) < kCashChance && MainController::IsPackB();
  if (cash)
    save.AddRewardWithFly(RewardType::Cash, kMergeCash, worldPos);
  else
    save.AddRewardWithFly(RewardType::Gold, kMergeGold, worldPos);
  // Sent after the record has changed, because RefreshScoreText reads GameCurScore and not the
  // message.
  EventCenter::Send(GameScoreChangedMsg{score});
  MainController::PlayHapticTick();
}

void UI_Game_Merge::ChangeLife(int value) {
  mLife.Change(value);
  RefreshLifeBar();
}

void UI_Game_Merge::CheckLife() {
  if (mLife.value() > 0) return;
  // The run's highest level is stored before GameOver is called, while mMaxLevel still belongs to
  // this run.
  if (GameData* data = MainController::UserData()) data->GameCurMergeMaxNum = mMaxLevel;
  GameController::Instance().GameOver();
}

// Shakes the two swapped chips where they now stand and does not swap them back. The middle part
// covers twice the distance in twice the time, so the speed stays even, and the last part returns
// to the starting x.
void UI_Game_Merge::PlayFailShake(const MoveReport& report) {
  engine::TweenManager& tweens = engine::Tweens();
  for (ChipCell cell : {report.to, report.from}) {
    ChipItem* view = ViewAt(cell);
    if (!view) continue;
    const float x = view->transform().localPosition().x;
    engine::Sequence shake = tweens.CreateSequence();
    shake.Append(tweens.MoveLocalX(view->transform(), x + kFailShakeDistance, kFailShakeSeconds))
        .Append(tweens.MoveLocalX(view->transform(), x - kFailShakeDistance, 2 * kFailShakeSeconds))
        .Append(tweens.MoveLocalX(view->transform(), x, kFailShakeSeconds));
    shake.SetTarget(view);
  }
  MainController::PlaySound(kFailSound);
}

// Combo 1 plays bet1 and combo 5 plays bet5; from 8 upwards bet8 is repeated.
void UI_Game_Merge::PlayComboSound(int combo) {
  constexpr int kLastComboSound = 8;
  MainController::PlaySound("bet" + std::to_string(std::min(combo, kLastComboSound)));
}

namespace {

struct PropTraits {
  PropSelectStatus prop;
  RewardType reward;
  const char* buttonPath;
  const char* adDescription;
  int goldPrice;
};

// One row for each prop. A row's position is also the index into mPropButtons, so that array needs
// a place for every row added here.
constexpr PropTraits kPropTraits[] = {
    {PropSelectStatus::Bome, RewardType::Hammer, "bottom/btnNode/item", "游戏获取锤子道具",
     GameConst::BuyHammerGold},
    {PropSelectStatus::Plus, RewardType::PropPlus, "bottom/btnNode/BtAdd", "游戏获取Plus道具",
     GameConst::BuyPropPlus},
    {PropSelectStatus::Delete, RewardType::PropDelete, "bottom/btnNode/BtDelete",
     "游戏获取Delete道具", GameConst::BuyPropDelete},
};

// A value without a row, such as None, falls back to the hammer's row.
const PropTraits& TraitsOf(PropSelectStatus prop) {
  for (const PropTraits& traits : kPropTraits)
    if (traits.prop == prop) return traits;
  return kPropTraits[0];
}

// The subtraction works because TraitsOf returns a reference into kPropTraits and not a copy; Plus
// gives 1.
int PropIndex(PropSelectStatus prop) {
  return static_cast<int>(&TraitsOf(prop) - kPropTraits);
}

// Anything other than Plus and Delete reads the hammer count, matching the fallback in TraitsOf;
// without a record the count is 0.
int PropCount(PropSelectStatus prop) {
  const GameData* data = MainController::UserData();
  if (!data) return 0;
  if (prop == PropSelectStatus::Plus) return data->PropPlus;
  if (prop == PropSelectStatus::Delete) return data->PropDelete;
  return data->Hammer;
}

}  // namespace

void UI_Game_Merge::FindPropButtons() {
  engine::GameObject& root = gameObject();
  for (const PropTraits& traits : kPropTraits) {
    engine::GameObject* button = root.Find(traits.buttonPath);
    // A missing button leaves its parts as they were, and the refreshes test each part before
    // using it.
    if (!button) continue;
    PropButton& parts = PropButtonOf(traits.prop);
    parts.imgNum = button->Find("imgNum");
    parts.textNum = FindChild<engine::Text>(*button, "imgNum/num");
    parts.imgV = button->Find("imgV");
    parts.objBuyGold = button->Find("Gold");
    parts.mTextBuyGold = FindChild<engine::Text>(*button, "Gold/num");
    parts.mTextBtn = button->Find("num");
    parts.cancel = button->Find("Cancel");
    SetActive(parts.cancel, false);
    if (auto* click = button->GetComponent<engine::Button>())
      AddClick(*click, [this, prop = traits.prop] { OnClickProp(prop); });
  }
}

UI_Game_Merge::PropButton& UI_Game_Merge::PropButtonOf(PropSelectStatus prop) {
  return mPropButtons[PropIndex(prop)];
}

void UI_Game_Merge::SubscribePropMessages() {
  EventCenter::Subscribe<HammerChangedMsg>(
      this, [this](const HammerChangedMsg&) { RefreshHammerView(); });
  EventCenter::Subscribe<PropCountChangedMsg>(
      this, [this](const PropCountChangedMsg&) { RefreshPropViews(); });
}

void UI_Game_Merge::RefreshHammerView() {
  RefreshPropView(PropSelectStatus::Bome);
}

void UI_Game_Merge::RefreshPropViews() {
  RefreshPropView(PropSelectStatus::Plus);
  RefreshPropView(PropSelectStatus::Delete);
}

void UI_Game_Merge::RefreshPropView(PropSelectStatus prop) {
  PropButton& parts = PropButtonOf(prop);
  if (parts.mTextBuyGold) parts.mTextBuyGold->SetText(std::to_string(TraitsOf(prop).goldPrice));
  const int count = PropCount(prop);
  const bool packB = MainController::IsPackB();
  SetActive(parts.imgNum, count > 0);
  if (parts.textNum && count > 0) parts.textNum->SetText(std::to_string(count));
  SetActive(parts.imgV, count <= 0 && packB);
  // With none left, pack B shows imgV and the other pack the gold price; mTextBtn gives way to the
  // price alone.
  const bool showPrice = count <= 0 && !packB;
  SetActive(parts.objBuyGold, showPrice);
  SetActive(parts.mTextBtn, !showPrice);
}

void UI_Game_Merge::OnClickProp(PropSelectStatus prop) {
  if (!mPropEnable) return;
  // While a selection is on, its own button cancels it and the other prop buttons do nothing.
  if (mSelectStatus != PropSelectStatus::None) {
    if (mSelectStatus == prop) SetPropSelection(prop, false);
    return;
  }
  // Nothing is taken from the stock yet; UseProp does that once the board has accepted the chip,
  // so cancelling costs nothing.
  if (PropCount(prop) > 0) {
    SetPropSelection(prop, true);
    return;
  }
  if (!MainController::IsPackB()) {
    BuyPropWithGold(prop);
    return;
  }
  // The callback holds a copy of the reward type and not the window, so it can still pay when the
  // window has closed during the ad.
  const RewardType reward = TraitsOf(prop).reward;
  AdShowHelper::ShowRewarded(
      [reward] {
        MainController::ShowTip(MainController::GetText(LanguageEnum::Buy_Item1));
        SaveManager::Instance().AddReward(reward, 1);
      },
      TraitsOf(prop).adDescription, nullptr, false);
}

void UI_Game_Merge::BuyPropWithGold(PropSelectStatus prop) {
  const PropTraits& traits = TraitsOf(prop);
  SaveManager& save = SaveManager::Instance();
  // Gold equal to the price is enough; the price is then booked as a negative reward.
  if (save.GetBalance(RewardType::Gold) < traits.goldPrice) {
    MainController::ShowTip(MainController::GetText(LanguageEnum::Tip_CashoutNotEnough));
    return;
  }
  MainController::ShowTip(MainController::GetText(LanguageEnum::Buy_Item1));
  save.AddReward(RewardType::Gold, -traits.goldPrice);
  save.AddReward(traits.reward, 1);
}

// While a selection is on the board catcher is off, so no swipe starts and taps reach the markers.
void UI_Game_Merge::SetPropSelection(PropSelectStatus prop, bool on) {
  // `prop` is a copy, so CreateChips can pass mSelectStatus itself although this line overwrites
  // it.
  mSelectStatus = on ? prop : PropSelectStatus::None;
  SetActive(PropButtonOf(prop).cancel, on);
  for (int chip = 0; chip < ChipGrid::kChips; ++chip) {
    ChipItem* view = mViews[chip];
    if (!view) continue;
    // Chips in the hidden rows get no marker. With `on` false the mark is taken off every view,
    // wherever its chip now is.
    const bool visible = mViewCell[chip] != ChipGrid::kNoChip &&
                         CellOfIndex(mViewCell[chip]).y < ChipGrid::kVisibleRows;
    if (prop == PropSelectStatus::Bome) view->SetBomeMark(on && visible);
    if (prop == PropSelectStatus::Plus) view->SetPlusMark(on && visible);
    if (prop == PropSelectStatus::Delete) view->SetDeleteMark(on && visible);
  }
  SetInput(!on);
}

void UI_Game_Merge::UseProp(PropSelectStatus prop, int chip) {
  // The range tests stand before the lookup because `chip` indexes mViewCell there.
  if (mSelectStatus != prop || !mAtRest || chip < 0 || chip >= ChipGrid::kChips ||
      mViewCell[chip] == ChipGrid::kNoChip)
    return;
  GameData* data = MainController::UserData();
  const bool forceComboOn = !data || data->NewPlayerSteps <= kForceComboNewPlayerSteps;
  PropReport report = mBoard.UseProp(prop, CellOfIndex(mViewCell[chip]),
                                     engine::Engine::Current().random(), forceComboOn);
  // A refused chip leaves the selection on and the stock untouched, so the player can pick
  // another.
  if (!report.applied) return;
  mLastProp = report;
  SaveManager::Instance().AddReward(TraitsOf(prop).reward, -1);
  // This opens the input catcher again, so it has to come before the call that closes it.
  SetPropSelection(prop, false);
  // The catcher stays closed until the prop's cascade has ended, as after a swipe.
  SetInput(false);
  mPropEnable = false;
  // A prop that leads to no merge is not a failed swipe; EndMove skips the shake once and sets the
  // flag back.
  mPlayFail = false;
  mAtRest = false;
  // Every prop, the hammer too, starts its cascade's points and rewards afresh: its end would
  // otherwise grant the last move's key, gift boxes or wheel a second time.
  OneDragGrade = 0;
  ClearRewardFlags();
  ChipItem* view = mViews[chip];
  if (prop == PropSelectStatus::Bome) {
    // Taken before the chip is parked, so the bomb effect plays on the cell it leaves.
    const engine::Vec2 position = view->transform().localPosition();
    RecycleChip(chip);
    GameController::Instance().PlayBombEffect(position);
    StaManager::Instance().SendItem(kHammerItemName);
  } else {
    view->SetLevel(report.newLevel, false);
    // Delete can lower the highest chip: if the only level-9 chip drops to 8, the score block must
    // show 8.
    RecountMaxLevel();
  }
  engine::Engine::Current().tasks().Start(PlayProp(std::move(report)), this, "prop use");
}

engine::Task UI_Game_Merge::PlayProp(PropReport report) {
  co_await engine::Seconds{kPropCascadeDelay};
  // The hammer frees a cell, which has to be filled before the merges are shown; plus and delete
  // leave their chip in place.
  if (report.prop == PropSelectStatus::Bome) co_await PlayFall(report.removal);
  for (const MergeStep& step : report.merges) {
    co_await PlayMerge(step);
    co_await PlayFall(step);
  }
  // An empty report is enough, because EndMove reads its cells only for the shake, which UseProp
  // has switched off.
  EndMove(MoveReport{});
}
