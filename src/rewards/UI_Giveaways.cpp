/*
 * Runs the giveaways page: a list of prize fragments and a ring of slots round which a light runs
 * to the prize won. OnInit builds the rows and slot views once, while each OnShow draws a fresh
 * set of slots into mSpinDatas, whose indices match those of mSpinItems. A spin chooses its slot
 * first, is then paid for with a token or a rewarded ad, and only then starts the task that moves
 * the light, gives the reward and draws the next set. mAnimTask keeps two runs from overlapping,
 * and OnHide cancels a run along with the timer and the message subscriptions.
 */
#include "rewards/UI_Giveaways.h"

#include <string>
#include <utility>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimeFormat.h"
#include "core/runtime/TimerManager.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/Giveaways_Record.h"
#include "core/text/LanguageEnum.h"
#include "core/windows/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetisation/AdShowHelper.h"
#include "monetisation/StaManager.h"
#include "rewards/GiveawaysLightRun.h"

namespace {

constexpr const char* kGiftItemTemplate = "Prefabs/Giveaways/GiftItem";
constexpr const char* kSpinItemTemplate = "Prefabs/Giveaways/RewardItem";
constexpr int kGiveawaysSlotsPerRow = 4;

// Prize row 0 is the cash card; rows 1 to 10 are the prizes from the laptop to the lipstick.
RewardType PrizeOfGiftRow(int row) {
  // The cast ties the list to the numeric values of RewardType: row 1 becomes value 5 and row 10
  // value 14. Reordering that enum would change which prizes the rows show.
  return row == 0 ? RewardType::CashCard : static_cast<RewardType>(row + 4);
}

// Also false when there is no save data, when the type is not a prize, or when its index lies
// outside the saved flags. MarkFirstPieceWon ignores the same cases.
bool HasWonFirstPiece(RewardType type) {
  const GameData* data = MainController::UserData();
  if (!data || !IsPrizeType(type)) return false;
  const auto index = static_cast<size_t>(FragmentIndex(type));
  return index < data->GiveawaysFirstGet.size() && data->GiveawaysFirstGet[index];
}

void MarkFirstPieceWon(RewardType type) {
  GameData* data = MainController::UserData();
  if (!data || !IsPrizeType(type)) return;
  const auto index = static_cast<size_t>(FragmentIndex(type));
  if (index < data->GiveawaysFirstGet.size()) data->GiveawaysFirstGet[index] = true;
}

void ShowGiveawaysText(engine::GameObject& root, const std::string& path, LanguageEnum key) {
  if (auto* text = FindChild<engine::Text>(root, path)) text->SetText(MainController::GetText(key));
}

}  // namespace

// FindParts must come first: both build steps copy the template objects it finds and do nothing
// without them.
void UI_Giveaways::OnInit() {
  FindParts();
  BindButtons();
  BuildGiftItems();
  BuildSpinItems();
}

void UI_Giveaways::FindParts() {
  engine::GameObject& root = gameObject();
  helpPanel = root.Find("HelpPanel");
  timeText = FindChild<engine::Text>(root, "UpLayer/ClockBGImage/TimeText");
  mGiftItem = root.Find("View/GiftListBGViewImage/Mask/AllGifts/GiftItem");
  mSpinItem = root.Find("View/RewardPanel/AllReward/RewardItem");
  mTokenNum = FindChild<engine::Text>(root, "UpLayer/TokenBg/Num");
  mSpinAdIcon = root.Find("View/RewardPanel/SpinButton/ADIcon");
  mSpinTokenIcon = root.Find("View/RewardPanel/SpinButton/EnergyIconImage");
  mDot = root.Find("View/RewardPanel/SpinButton/Dot");
}

// Does nothing when the path leads to no button, so a layout may leave one out.
void UI_Giveaways::Bind(const std::string& path, std::function<void()> action) {
  if (auto* button = FindChild<engine::Button>(gameObject(), path))
    AddClick(*button, std::move(action));
}

void UI_Giveaways::BindButtons() {
  Bind("HelpPanel/CloseButton", [this] { SetActive(helpPanel, false); });
  Bind("UpLayer/BackButton", [this] { CloseSelf(); });
  Bind("UpLayer/HelpButton", [this] { SetActive(helpPanel, true); });
  Bind("View/RewardPanel/RefreshButton", [this] { OnRefreshClick(); });
  Bind("View/RewardPanel/SpinButton", [this] { OnSpinClick(); });
}

// The template's row and a copy of it per further fragment counter. Every row answers a tap with
// the not-enough toast: prizes are claimed elsewhere.
void UI_Giveaways::BuildGiftItems() {
  if (!mGiftItem) return;
  engine::GameObject* list = mGiftItem->parent();
  // The template itself serves as row 0, and the copies follow it under the same parent. A failed
  // copy ends the loop and leaves a shorter list, which the code that fills the rows allows for.
  mGiftItems.emplace_back(*mGiftItem);
  while (mGiftItems.size() < static_cast<size_t>(kPrizeTypeCount)) {
    engine::GameObject* copy = ResLoader::Instantiate(kGiftItemTemplate, list);
    if (!copy) break;
    copy->SetName(mGiftItem->name());
    mGiftItems.emplace_back(*copy);
  }
  for (GiftItem& item : mGiftItems)
    if (auto* button = item.gameObject().GetComponent<engine::Button>())
      AddClick(*button, [] {
        MainController::ShowTip(MainController::GetText(LanguageEnum::cash_out_not_enough_tips1));
      });
}

void UI_Giveaways::BuildSpinItems() {
  if (!mSpinItem) return;
  engine::GameObject* ring = mSpinItem->parent();
  mSpinItems.emplace_back(*mSpinItem);
  while (mSpinItems.size() < static_cast<size_t>(kSlotCount)) {
    engine::GameObject* copy = ResLoader::Instantiate(kSpinItemTemplate, ring);
    if (!copy) break;
    // The number is taken before the copy is added, so the first copy, slot 1, gets the suffix 1.
    copy->SetName(mSpinItem->name() + std::to_string(mSpinItems.size()));
    mSpinItems.emplace_back(*copy);
  }
  for (size_t i = 0; i < mSpinItems.size(); ++i) PlaceSpinItem(mSpinItems[i], static_cast<int>(i));
}

// Slots 0 to 3 run left to right on the top row, 4 to 7 right to left below, so the light goes
// round clockwise.
void UI_Giveaways::PlaceSpinItem(SpinItem& item, int slot) {
  engine::RectTransform& rect = item.gameObject().transform();
  const engine::Vec2 size = rect.size();
  const bool top = slot < kGiveawaysSlotsPerRow;
  // The lower row is mirrored: slot 4 gets column 3, under slot 3, and slot 7 gets column 0, under
  // slot 0.
  const int column = top ? slot : kSlotCount - 1 - slot;
  const float centre = (kGiveawaysSlotsPerRow - 1) / 2.f;
  // Columns are centred on 1.5. If a slot and its gap take 100 units, columns 0 to 3 land at -150,
  // -50, 50 and 150, and the two rows sit half a step above and below the middle.
  rect.SetAnchoredPosition({(static_cast<float>(column) - centre) * (size.x + kSlotGap),
                            (top ? 0.5f : -0.5f) * (size.y + kSlotGap)});
}

void UI_Giveaways::OnShow(const std::any&) {
  SetActive(helpPanel, false);
  TimerManager::Instance().AddTimer(this, 1, 0, [this] { RefreshTime(); });
  // Fills in the countdown at once instead of leaving it to the timer.
  RefreshTime();
  RefreshGiftList();
  RefreshSlots();
  RefreshToken();
  // Both subscriptions are keyed by this window, and OnHide removes them by the same key. They
  // keep the counters right when tokens or fragments change while the page is open.
  EventCenter::Subscribe<GiveawaysTokenChangedMsg>(
      this, [this](const GiveawaysTokenChangedMsg&) { RefreshToken(); });
  EventCenter::Subscribe<FragmentChangedMsg>(
      this, [this](const FragmentChangedMsg&) { RefreshGiftList(); });
}

void UI_Giveaways::OnHide() {
  TimerManager::Instance().RemoveTimer(this);
  EventCenter::Unsubscribe<GiveawaysTokenChangedMsg>(this);
  EventCenter::Unsubscribe<FragmentChangedMsg>(this);
  StopAnim();
}

void UI_Giveaways::OnLanguageChange() {
  engine::GameObject& root = gameObject();
  ShowGiveawaysText(root, "View/TitleBg/Text1", LanguageEnum::giveaways_title1);
  ShowGiveawaysText(root, "View/TitleBg/Text2", LanguageEnum::giveaways_title2);
  ShowGiveawaysText(root, "HelpPanel/TitleText", LanguageEnum::rules);
  ShowGiveawaysText(root, "HelpPanel/View/Mask/ContentText", LanguageEnum::giveaways_rule);
  ShowGiveawaysText(root, "View/GiftListBGViewImage/Title", LanguageEnum::giveaways_gift_list);
  ShowGiveawaysText(root, "View/RewardPanel/Title", LanguageEnum::giveaways_spin);
  ShowGiveawaysText(root, "View/RewardPanel/SpinButton/ContentTips", LanguageEnum::spin);
  ShowGiveawaysText(root, "View/RewardPanel/RefreshButton/RefreshText",
                    LanguageEnum::giveaways_refresh);
  RefreshGiftList();
  // Shows the stored slots again instead of drawing new ones, so a change of language alters
  // neither the prizes nor their amounts.
  for (size_t i = 0; i < mSpinItems.size() && i < mSpinDatas.size(); ++i)
    mSpinItems[i].ShowSlot(mSpinDatas[i].RewardType, mSpinDatas[i].RewardNum);
}

void UI_Giveaways::RefreshTime() {
  const GameData* data = MainController::UserData();
  if (timeText && data)
    timeText->SetText(TimeFormat::FormatCountdownDhm(data->GiveawaysRefreshTime));
}

void UI_Giveaways::RefreshGiftList() {
  for (size_t i = 0; i < mGiftItems.size(); ++i)
    mGiftItems[i].ShowPrize(PrizeOfGiftRow(static_cast<int>(i)));
}

GiveawaysSlotData UI_Giveaways::MakeSlot(const Giveaways_Record& row) {
  GiveawaysSlotData slot;
  slot.RewardType = ParseEnumName<RewardType>(row.Name()).value_or(RewardType::Empty);
  // A prize whose first piece has not been won yet pays the row's first amount, if it has one.
  // With a first amount of 5 and a normal one of 1, the slot offers 5 until MarkFirstPieceWon has
  // run for that type, then 1.
  const bool firstPiece = row.FirstRewardNum() > 0 && !HasWonFirstPiece(slot.RewardType);
  slot.RewardNum = firstPiece ? row.FirstRewardNum() : row.Num();
  // A limit below 1 means no limit. With a limit of 10, a balance of 9 can still win and a balance
  // of 10 cannot; the slot is shown either way, but PickTarget passes over it.
  slot.CanGet =
      row.Limit() < 1 || SaveManager::Instance().GetBalance(slot.RewardType) < row.Limit();
  slot.Weight = row.Weight();
  return slot;
}

void UI_Giveaways::BuildSlots() {
  mSpinDatas.clear();
  std::vector<const Giveaways_Record*> pool;
  if (auto rows = MainController::GetConfigRows<Giveaways_Record>())
    for (const Giveaways_Record* row : *rows) {
      // Locked rows are in every set; the others go into a pool from which the remaining places
      // are drawn.
      if (row->Lock())
        mSpinDatas.push_back(MakeSlot(*row));
      else
        pool.push_back(row);
    }
  engine::Random& random = engine::Engine::Current().random();
  while (mSpinDatas.size() < static_cast<size_t>(kSlotCount) && !pool.empty()) {
    const auto pick = static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())));
    mSpinDatas.push_back(MakeSlot(*pool[pick]));
    // A drawn row leaves the pool, so no row appears twice in a set. The loop also ends when the
    // pool runs dry, which leaves fewer slots than views.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  // Without this the locked rows would always take the first slots of the ring.
  ShuffleSlots();
}

// A uniform shuffle with the game's random source.
void UI_Giveaways::ShuffleSlots() {
  engine::Random& random = engine::Engine::Current().random();
  // Goes from the last slot down, swapping each with one at or before it; the added 1 lets a slot
  // stay where it is.
  for (int i = static_cast<int>(mSpinDatas.size()) - 1; i > 0; --i)
    std::swap(mSpinDatas[static_cast<size_t>(i)],
              mSpinDatas[static_cast<size_t>(random.Range(0, i + 1))]);
}

void UI_Giveaways::RefreshSlots() {
  BuildSlots();
  for (GiveawaysSlotData& slot : mSpinDatas)
    if (slot.RewardNum <= 0)
      slot.RewardNum = GameUtil::RandomRewardNum(std::string(EnumName(slot.RewardType)));
  for (size_t i = 0; i < mSpinItems.size(); ++i) {
    const bool drawn = i < mSpinDatas.size();
    // Views without a slot behind them are hidden.
    mSpinItems[i].gameObject().SetActive(drawn);
    if (drawn) mSpinItems[i].ShowSlot(mSpinDatas[i].RewardType, mSpinDatas[i].RewardNum);
  }
}

void UI_Giveaways::RefreshToken() {
  const GameData* data = MainController::UserData();
  // Missing save data counts as no tokens, which shows the ad icon. OnSpinClick makes the same
  // choice, so the icon matches how the spin will be paid for.
  const int tokens = data ? data->GiveawaysToken : 0;
  if (mTokenNum) mTokenNum->SetText(std::to_string(tokens));
  SetActive(mSpinAdIcon, tokens <= 0);
  SetActive(mSpinTokenIcon, tokens > 0);
  SetActive(mDot, tokens > 0);
}

void UI_Giveaways::OnRefreshClick() {
  // The window may be gone by the time the ad pays out, so the callback holds it weakly.
  engine::Weak<UI_Giveaways> self(this);
  AdShowHelper::ShowRewarded(
      [self] {
        if (UI_Giveaways* window = self.Get()) window->RefreshSlots();
      },
      kRefreshAdPlacement);
}

int UI_Giveaways::PickTarget() const {
  std::vector<int> weights;
  // Runs parallel to weights and maps a draw back to its slot: if slots 0, 3 and 5 can be won, a
  // draw of 1 means slot 3.
  std::vector<size_t> winnable;
  for (size_t i = 0; i < mSpinDatas.size(); ++i)
    if (mSpinDatas[i].CanGet) {
      weights.push_back(mSpinDatas[i].Weight);
      winnable.push_back(i);
    }
  // Tells OnSpinClick that nothing can be won, and keeps the weighted draw from getting an empty
  // list.
  if (winnable.empty()) return -1;
  const int picked = GameUtil::WeightedRandomIndex(weights);
  const RewardType type = mSpinDatas[winnable[static_cast<size_t>(picked)]].RewardType;
  for (size_t i = 0; i < mSpinDatas.size(); ++i)
    if (mSpinDatas[i].RewardType == type) return static_cast<int>(i);
  return -1;
}

void UI_Giveaways::OnSpinClick() {
  if (IsRunning()) return;
  // The slot is chosen before any payment, so a player who can win nothing loses no token and
  // watches no ad.
  const int target = PickTarget();
  if (target < 0) {
    MainController::ShowTip(MainController::GetText(LanguageEnum::cash_out_not_enough_tips1));
    return;
  }
  GameData* data = MainController::UserData();
  if (data && data->GiveawaysToken > 0) {
    --data->GiveawaysToken;
    // The message reaches RefreshToken through the subscription made in OnShow, which updates the
    // count and the icons.
    EventCenter::SendNew<GiveawaysTokenChangedMsg>();
    StartAnim(target);
    return;
  }
  engine::Weak<UI_Giveaways> self(this);
  AdShowHelper::ShowRewarded(
      [self, target] {
        if (UI_Giveaways* window = self.Get()) window->StartAnim(target);
      },
      kSpinAdPlacement);
}

bool UI_Giveaways::IsRunning() const {
  // The id is not cleared when a run ends by itself, so a nonzero id is not enough and the
  // scheduler is asked as well.
  return mAnimTask != 0 && engine::Engine::Current().tasks().IsRunning(mAnimTask);
}

void UI_Giveaways::StartAnim(int target) {
  // Checked again because an ad's reward arrives some time after the check in OnSpinClick.
  if (IsRunning()) return;
  mAnimTask =
      engine::Engine::Current().tasks().Start(PlayAnimAsync(target), this, "giveaways light run");
}

// A run cut short by the page's close gives the screen its input back and leaves no slot lit.
void UI_Giveaways::StopAnim() {
  // With no run in progress there is nothing to undo, so closing an idle page leaves the input and
  // the lights alone.
  if (!IsRunning()) return;
  engine::Engine::Current().tasks().Cancel(mAnimTask);
  mAnimTask = 0;
  GameUtil::SetInputBlocked(false);
  LightSlot(-1);
}

void UI_Giveaways::LightSlot(int slot) {
  // Turns off the slot lit before, so at most one is lit through here. A slot of -1 lights none.
  if (mCurIndex >= 0 && static_cast<size_t>(mCurIndex) < mSpinItems.size())
    mSpinItems[static_cast<size_t>(mCurIndex)].SetSelected(false);
  mCurIndex = slot;
  if (slot >= 0 && static_cast<size_t>(slot) < mSpinItems.size())
    mSpinItems[static_cast<size_t>(slot)].SetSelected(true);
}

engine::Task UI_Giveaways::PlayAnimAsync(int target) {
  StaManager::Instance().SendGiveaways();
  GameUtil::SetInputBlocked(true);
  LightSlot(0);
  for (const GiveawaysLightRun::Step& step : GiveawaysLightRun::Steps(target)) {
    // Each wait comes before its move, so slot 0, lit above, stays lit for the length of the first
    // wait.
    co_await engine::Seconds{step.wait};
    LightSlot(step.slot);
  }
  co_await engine::Seconds{kRestSeconds};
  // Input comes back before the reward is given, since GiveReward may open a window the player has
  // to tap.
  GameUtil::SetInputBlocked(false);
  GiveReward(target);
  co_await engine::Seconds{kNextSetSeconds};
  // The new set must come after GiveReward, because target is an index into the current mSpinDatas
  // and would name another prize once that is rebuilt.
  RefreshSlots();
  LightSlot(-1);
}

void UI_Giveaways::GiveReward(int target) {
  if (target < 0 || static_cast<size_t>(target) >= mSpinDatas.size()) return;
  const GiveawaysSlotData& slot = mSpinDatas[static_cast<size_t>(target)];
  if (slot.RewardType == RewardType::Gold || slot.RewardType == RewardType::Gem) {
    engine::Vec2 from{};
    // The reward flies from the winning slot's place on the ring, or from the zero position if
    // that slot has no view.
    if (static_cast<size_t>(target) < mSpinItems.size())
      from = mSpinItems[static_cast<size_t>(target)].gameObject().transform().position();
    SaveManager::Instance().AddRewardWithFly(slot.RewardType, slot.RewardNum, from);
    return;
  }
  MainController::PlaySound(kFragmentSound);
  // Records the win so that later sets offer the normal amount for this prize. Types that are not
  // prizes pass through unchanged.
  MarkFirstPieceWon(slot.RewardType);
  GameUtil::OpenRewardWindow(slot.RewardType, slot.RewardNum, RewardSource::Giveaways, 0, {}, true);
}
