/*
 * Runs one wheel spin per showing, from the config rows to the paid prize. OnInit loads the rows
 * and builds the slot views, and mBuilt records whether both worked. OnShow rolls the data of the
 * eight slots into mItemDatas and starts the animator, which calls back twice: ChangeWheelBase
 * picks the result into mTmpData and turns the base, then AfterRotateAnimation pays it or opens a
 * popup. An empty mTmpData at that point means that nothing was won.
 */
#include "rewards/UI_Wheel.h"

#include <algorithm>
#include <string>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/UserGroup_Record.h"
#include "core/tables/records/Wheel_B_Record.h"
#include "core/tables/records/Wheel_Record.h"
#include "core/windows/AutoGetArgs.h"
#include "core/windows/UIManager.h"
#include "core/windows/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "monetisation/StaManager.h"

namespace {

constexpr const char* kWheelSpinnerPath = "Panel/Wheel/Spinner";
constexpr const char* kWheelBasePath = "Panel/Wheel/Spinner/Base";
constexpr const char* kWheelStarsPath = "Panel/Wheel/Stars";
constexpr const char* kWheelAutoGetWindow = "UI_AutoGet";

bool WheelRowIsGold(const std::string& name) {
  return name == UI_Wheel::kGoldName;
}

// Replaces every row that is not gold, position by position, with a gold row drawn at random.
template <class Row>
bool ReplaceWithGoldRows(std::vector<const Row*>& rows) {
  // The gold rows are gathered before any replacement. They keep their own places, so where ids
  // run 1, 2, 3 in row order, the id of a drawn duplicate still leads to a slot showing that row.
  std::vector<const Row*> golds;
  for (const Row* row : rows)
    if (WheelRowIsGold(row->Name())) golds.push_back(row);
  if (golds.empty()) return false;
  engine::Random& random = engine::Engine::Current().random();
  for (const Row*& row : rows)
    if (!WheelRowIsGold(row->Name()))
      row = golds[static_cast<size_t>(random.Range(0, static_cast<int>(golds.size())))];
  return true;
}

// A negative amount in the table asks for a random one. It is rolled once per showing and stored
// in the slot's Num, so the amount shown is also the amount used for the payment.
int WheelRowAmount(const std::string& name, int num) {
  return num < 0 ? GameUtil::RandomRewardNum(name) : num;
}

}  // namespace

void UI_Wheel::OnInit() {
  // Views are built only when the rows loaded. If either step fails, IsUsable stays false and
  // PlayShowAnim closes the window.
  mBuilt = LoadRows() && BuildSlotViews();
  BindButtons();
}

bool UI_Wheel::LoadRows() {
  mDatas =
      MainController::GetConfigRows<Wheel_Record>().value_or(std::vector<const Wheel_Record*>{});
  // BaseRotationFor works out the angle from a row's Id, so slot k has to hold the row with Id k +
  // 1; sorting by Id gives that order when the ids run from 1 without gaps.
  std::stable_sort(mDatas.begin(), mDatas.end(),
                   [](const Wheel_Record* a, const Wheel_Record* b) { return a->Id() < b->Id(); });
  mDataBs = MainController::GetConfigRows<Wheel_B_Record>().value_or(
      std::vector<const Wheel_B_Record*>{});
  // Seven rows fail here even for a player on table B, because the spacing of the slot views is
  // taken from the size of mDatas. The size of table B is tested in IsUsable.
  if (mDatas.size() < NEED_NUM) {
    LogUtil::Error(kTooFewRowsError + std::to_string(NEED_NUM));
    return false;
  }
  if (!MainController::IsPackB() && !KeepOnlyGold()) {
    LogUtil::Error("UI_Wheel: the wheel table has no gold row to show without pack B");
    return false;
  }
  return true;
}

bool UI_Wheel::KeepOnlyGold() {
  return UsesTableB() ? ReplaceWithGoldRows(mDataBs) : ReplaceWithGoldRows(mDatas);
}

bool UI_Wheel::BuildSlotViews() {
  engine::GameObject& root = gameObject();
  engine::GameObject* spinner = root.Find(kWheelSpinnerPath);
  engine::GameObject* base = root.Find(kWheelBasePath);
  mWheelItem = base ? base->Find("Item") : nullptr;
  if (!spinner || !mWheelItem) {
    LogUtil::Error("UI_Wheel: the template has no wheel base with its slot");
    return false;
  }
  // No null check is needed for base: mWheelItem was found under it.
  mWheelRect = &base->transform();
  mItems.clear();
  mRewardIcons.clear();
  // The template's own slot serves as slot 0, and only the other seven are copies.
  mItems.emplace_back(*mWheelItem);
  for (int k = 1; k < NEED_NUM; ++k) {
    engine::GameObject* copy = ResLoader::Instantiate(kItemTemplate, base);
    if (!copy) return false;
    copy->SetName("Item" + std::to_string(k));
    mItems.emplace_back(*copy);
  }
  const int slotCount = static_cast<int>(mDatas.size());
  for (int k = 0; k < NEED_NUM; ++k) {
    WheelItem& item = mItems[static_cast<size_t>(k)];
    item.rect().SetLocalRotation(SlotRotation(k, slotCount));
    // One entry per slot, in slot order, because PayDirectGold looks the icon up by Id - 1. A slot
    // without an icon image contributes its own rectangle.
    mRewardIcons.push_back(item.iconImage() ? &item.iconImage()->transform() : &item.rect());
  }
  mAnimator = WheelSpin(
      spinner->transform(), *mWheelRect, [this] { ChangeWheelBase(); },
      [this] { AfterRotateAnimation(); });
  if (engine::GameObject* stars = root.Find(kWheelStarsPath))
    for (const auto& star : stars->children()) mStars.push_back(star.get());
  return true;
}

void UI_Wheel::BindButtons() {
  engine::GameObject& root = gameObject();
  mBtn = root.Find("Panel/Btn");
  mCloseBtn = root.Find("Panel/NoThanksButton");
  mAdIcon = root.Find("Panel/Btn/ADIcon");
  if (auto* spin = FindChild<engine::Button>(root, "Panel/Btn"))
    AddClick(*spin, [this] { StartSpin(); });
  if (auto* no = FindChild<engine::Button>(root, "Panel/NoThanksButton"))
    AddClick(*no, [this] { CloseSelf(); });
}

float UI_Wheel::SlotRotation(int k, int slotCount) {
  // With eight rows, slot 0 stands at 22.5 degrees and slot 1 at -22.5. BaseRotationFor(2) is 45 -
  // 22.5 = 22.5, which cancels the angle of slot 1 and brings it upright under the pointer.
  return kFirstSlotDegrees - static_cast<float>(k) * 360.f / static_cast<float>(slotCount);
}

bool UI_Wheel::UsesTableB() {
  const UserGroup_Record* group = GameUtil::GetUserGroup();
  // A player without a user group gets table A.
  return group && group->WheelRewardIsB();
}

bool UI_Wheel::IsUsable() const {
  if (!mBuilt || !MainController::UserData()) return false;
  // Asked again at each use, since the user data and the group are read live.
  return UsesTableB() ? mDataBs.size() >= NEED_NUM : mDatas.size() >= NEED_NUM;
}

void UI_Wheel::OnShow(const std::any&) {
  // Cleared first, so a spin that picks nothing cannot pay the prize of an earlier showing.
  mTmpData.reset();
  if (!IsUsable()) return;
  StaManager::Instance().SendWheelBegin(kStatisticsType);
  MainController::PlaySound(kSound);
  HideStars();
  ShowSlots();
  SetActive(mAdIcon, false);
  StartSpin();
}

void UI_Wheel::ShowSlots() {
  mItemDatas.clear();
  const bool tableB = UsesTableB();
  for (size_t k = 0; k < NEED_NUM; ++k) {
    // Entry k belongs to view k; the index returned by PickWheelResult relies on this match.
    mItemDatas.push_back(tableB ? MakeSlotData(*mDataBs[k]) : MakeSlotData(*mDatas[k]));
    mItems[k].Show(mItemDatas.back());
  }
}

WheelSlotData UI_Wheel::MakeSlotData(const Wheel_Record& row) {
  WheelSlotData data;
  data.Record = &row;
  const std::vector<int>& rates = row.RandomRate();
  const int index = GameUtil::WeightedRandomIndex(row.RandomWeight());
  // An index outside the rates, as with a weight list longer than the rate list, gives a rate of
  // 0. The rate is not multiplied into Num here; it is passed on to the reward window.
  data.Rate = index >= 0 && static_cast<size_t>(index) < rates.size()
                  ? rates[static_cast<size_t>(index)]
                  : 0;
  data.Num = WheelRowAmount(row.Name(), row.Num());
  return data;
}

WheelSlotData UI_Wheel::MakeSlotData(const Wheel_B_Record& row) {
  WheelSlotData data;
  data.RecordB = &row;
  data.Rate = row.Multi();
  // Here the multiplier is already part of the amount: 20 with a multiplier of 3 is shown and paid
  // as 60.
  data.Num = WheelRowAmount(row.Name(), row.Num()) * row.Multi();
  return data;
}

void UI_Wheel::StartSpin() {
  SetActive(mBtn, false);
  SetActive(mCloseBtn, false);
  // The two triggers alternate from spin to spin, starting with kRotate2. The flag is not reset
  // between showings.
  mAnimator.SetTrigger(mIsZero ? WheelSpin::kRotate1 : WheelSpin::kRotate2);
  mIsZero = !mIsZero;
}

void UI_Wheel::PlayShowAnim(std::function<void()> cb) {
  if (!IsUsable()) {
    // The callback still runs, so whoever waits for the show animation is not left hanging when
    // the wheel closes at once.
    if (cb) cb();
    CloseSelf();
    return;
  }
  HideStars();
  UIWindowBase::PlayShowAnim(std::move(cb));
}

void UI_Wheel::HideStars() {
  for (engine::GameObject* star : mStars) star->SetActive(false);
}

void UI_Wheel::ChangeWheelBase() {
  GameData* data = MainController::UserData();
  if (!data) return;
  // Counted before the pick, so a counter at 4 makes this spin number 5, the number compared with
  // the black boxes.
  ++data->PlayWheelTimes;
  const SaveManager& save = SaveManager::Instance();
  const std::optional<size_t> picked = PickWheelResult(
      mItemDatas, data->PlayWheelTimes, [&save](RewardType type) { return save.GetBalance(type); },
      engine::Engine::Current().random());
  if (!picked) {
    LogUtil::Error(
        "UI_Wheel: every slot is left out by its weight or limit, the spin pays nothing");
    return;
  }
  mTmpData = mItemDatas[*picked];
  // Id 3, for example, turns the base to 2 * 45 - 22.5 = 67.5 degrees.
  mWheelRect->SetLocalRotation(BaseRotationFor(mTmpData->Id()));
}

std::optional<size_t> UI_Wheel::PickWheelResult(const std::vector<WheelSlotData>& slots,
                                                int spinNumber, const BalanceOf& balanceOf,
                                                engine::Random& random) {
  std::vector<size_t> candidates;
  int sum = 0;
  for (size_t k = 0; k < slots.size(); ++k) {
    const WheelSlotData& slot = slots[k];
    // A limit of 0 or less means no limit. With a limit of 5, a player holding 4 can still win the
    // slot and one holding 5 cannot.
    if (slot.Limit() > 0 && balanceOf(slot.Type()) >= slot.Limit()) continue;
    if (slot.Weight() <= 0) continue;
    const std::vector<int>& blackBox = slot.BlackBox();
    // A forced slot returns at once, ahead of any draw, but only after passing the limit and
    // weight tests above.
    if (std::find(blackBox.begin(), blackBox.end(), spinNumber) != blackBox.end()) return k;
    candidates.push_back(k);
    sum += slot.Weight();
  }
  if (candidates.empty()) return std::nullopt;
  // Weights 10, 30 and 60 give a sum of 100. A draw of 35 becomes 25 after the first slot and -5
  // after the second, so the second wins.
  int r = random.Range(0, sum);
  for (size_t k : candidates) {
    r -= slots[k].Weight();
    if (r < 0) return k;
  }
  return candidates.back();
}

void UI_Wheel::AfterRotateAnimation() {
  // The spin counts for the daily task even when it pays nothing.
  EventCenter::Send(DailyTaskProgressMsg{DailyTaskKind::Wheel, 1});
  if (!mTmpData) {
    CloseSelf();
    return;
  }
  // A copy, so the payment does not depend on mTmpData, which the next OnShow clears.
  const WheelSlotData slot = *mTmpData;
  // This test has to come first: slots of table B carry RecordB, while the branches below read
  // Record.
  if (slot.RecordB) {
    OpenAutoGet(slot);
    return;
  }
  const RewardType type = slot.Type();
  // Gold with at most one multiplier weight has nothing to choose between, so it is paid without a
  // popup.
  if (type == RewardType::Gold && slot.Record->RandomWeight().size() <= 1) {
    PayDirectGold(slot);
    return;
  }
  if (type == RewardType::Hammer) {
    SaveManager::Instance().AddReward(RewardType::Hammer, slot.Num, true);
    CloseSelf();
    return;
  }
  GameUtil::OpenRewardWindow(type, slot.Num, RewardSource::Wheel, slot.Rate,
                             slot.Record->RandomRate(), false);
  CloseUnlessClaimPopupAbove();
}

void UI_Wheel::OpenAutoGet(const WheelSlotData& slot) {
  RewardType type = slot.Type();
  // Giveaways is not a prize in itself, so it is swapped for a concrete one before the popup
  // opens.
  if (type == RewardType::Giveaways) type = GameUtil::RandomGiveawaysPrize();
  UIManager::Instance().OpenWindow(kWheelAutoGetWindow, AutoGetArgs{slot.Num, type}, nullptr,
                                   false);
  CloseUnlessClaimPopupAbove();
}

void UI_Wheel::PayDirectGold(const WheelSlotData& slot) {
  // Id 1 maps to icon 0. An Id of 0 wraps to a huge index, fails the size test and lets the gold
  // fly from the origin.
  const size_t icon = static_cast<size_t>(slot.Id() - 1);
  const engine::Vec2 from =
      icon < mRewardIcons.size() ? mRewardIcons[icon]->position() : engine::Vec2{};
  SaveManager::Instance().AddRewardWithFly(RewardType::Gold, slot.Num, from);
  // The wait leaves the flying gold half a second on screen; the handle is kept so that OnHide can
  // cancel the close.
  mCloseDelay = engine::Tweens()
                    .DelayedCall(kDirectGoldCloseSeconds,
                                 [this] {
                                   CloseSelf();
                                   MainController::TryShowRate();
                                 })
                    .SetTarget(&gameObject());
}

// A prize whose popup did not open (a type without one, or a popup that is missing) would leave
// the wheel up without a button; it closes instead.
void UI_Wheel::CloseUnlessClaimPopupAbove() {
  const auto stacks = UIManager::Instance().LayerStacks();
  const auto popups = stacks.find(UILayer::PopupLayer);
  // Must run after the attempt to open a popup. If the top of the popup layer is another window,
  // the wheel stays beneath it until OnReshow.
  if (popups != stacks.end() && !popups->second.empty() && popups->second.back() != this) return;
  LogUtil::Error("UI_Wheel: no popup took the prize of the spin, the wheel closes");
  CloseSelf();
}

void UI_Wheel::OnReshow() {
  // The claim popup above has gone and the prize is settled; StartSpin hid both buttons, so the
  // wheel closes instead of being shown again.
  CloseSelfNow();
}

void UI_Wheel::OnHide() {
  // The animator and the delayed close both call back into this window, so they are stopped before
  // they can act on a hidden wheel.
  mAnimator.Stop();
  mCloseDelay.Kill();
  MainController::GameWheelToShow = false;
  // The same test as in OnShow, so a wheel that reported no begin reports no end.
  if (IsUsable()) StaManager::Instance().SendWheelEnd(kStatisticsType);
}
