/*
 * Runs one visit to the gift boxes. OnShow draws every box's rewards from the config sheet, puts a
 * headline on each face and starts the timed shuffle; a tap then opens a box and fills the reward
 * panel, and AddReward collects the rows and goes back to the boxes. BoxRewards ties these steps
 * together: ShowHeadline writes the amount it drew into the headline entry, and OpenBox later
 * reads that same entry. The callbacks of the sequences use the window and its boxes, so OnHide
 * kills them.
 */
#include "rewards/UI_GiftBox.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/ResLoader.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/GiftBox_Record.h"
#include "core/text/LanguageManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/GetCashArgs.h"
#include "core/windows/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/AdShowHelper.h"
#include "monetisation/StaManager.h"
#include "rewards/GiftBoxRewardItem.h"

namespace {

constexpr const char* kGiftBoxesPath = "Panel/MainPanel/Boxes";
constexpr const char* kGiftBoxRewardListPath = "Panel/RewardPanel/List";

// Turns the row's name into a reward type. A name that matches no type gives an empty result,
// which keeps the row out of the draw.
std::optional<RewardType> GiftBoxRowType(const GiftBox_Record& row) {
  return ParseEnumName<RewardType>(row.Name());
}

// A row may compete for its slot while its type is offered and the player holds less than its
// limit (a limit below 1 never excludes it).
bool IsGiftBoxRowOffered(const GiftBox_Record& row) {
  const std::optional<RewardType> type = GiftBoxRowType(row);
  if (!type || !GameUtil::IsRewardAllowed(*type)) return false;
  // With a limit of 3, a balance of 2 keeps the row and a balance of 3 drops it.
  return row.Limit() < 1 || row.Limit() > SaveManager::Instance().GetBalance(*type);
}

std::string GiftBoxHeadlineText(RewardType type, int amount) {
  if (type == RewardType::Cash) return "+" + MoneyFormat::FormatCash(amount);
  if (type == RewardType::Amazon) return "+" + MoneyFormat::FormatAmazon(amount);
  return "+" + std::to_string(amount);
}

// A box turning about its vertical axis shows its width foreshortened by the cosine of the turn.
void TurnGiftBox(engine::RectTransform& box, float degrees) {
  // A turn of 0 degrees gives width 1, 60 gives 0.5 and 90 gives 0. At 90 the box has no width, so
  // its face can be swapped there without being seen.
  const float width = std::cos(degrees * std::numbers::pi_v<float> / 180.f);
  box.SetLocalScale({width, 1.f});
}

}  // namespace

// FindParts has to run first, because the binding below walks the box list it fills and the reward
// rows hang under the root it finds.
void UI_GiftBox::OnInit() {
  FindParts();
  for (int i = 0; i < static_cast<int>(mBoxItemList.size()); ++i) BindBox(i);
  // The list's first child becomes reward row 0. RewardRow makes further rows from the prefab only
  // when a box needs them.
  if (engine::GameObject* first = mRewardListRoot ? mRewardListRoot->GetChild(0) : nullptr) {
    mRewardItem = first->AddComponent<GiftBoxRewardItem>();
    mRewardItem->FindParts();
    mRewardList.push_back(mRewardItem);
  }
  if (auto* collect = mRewardBtn ? mRewardBtn->GetComponent<engine::Button>() : nullptr)
    AddClick(*collect, [this] { AddReward(); });
  if (auto* next = mContinueBtn ? mContinueBtn->GetComponent<engine::Button>() : nullptr)
    AddClick(*next, [this] { CloseSelf(); });
  for (auto& rewards : BoxRewards) rewards.clear();
}

void UI_GiftBox::FindParts() {
  engine::GameObject& root = gameObject();
  mMainPanel = root.Find("Panel/MainPanel");
  mRewardPanel = root.Find("Panel/RewardPanel");
  mContinueBtn = root.Find("Panel/MainPanel/ContinueBtn");
  mRewardBtn = root.Find("Panel/RewardPanel/CollectBtn");
  mRewardListRoot = root.Find(kGiftBoxRewardListPath);
  if (mMainPanel) {
    Gift = mMainPanel->Find("Gift");
    LoadingFill = FindChild<engine::Image>(*mMainPanel, "Gift/LoadingBg/LoadingFill");
    PayIcon = FindChild<engine::Image>(*mMainPanel, "Gift/LoadingBg/Icon");
    LoadingPercent = FindChild<engine::Text>(*mMainPanel, "Gift/LoadingBg/TextPercent");
  }
  // At most kBoxCount boxes are taken, because a box's index is also its index into BoxRewards.
  // The scene may hold fewer, so loops that touch box objects run to this list's size.
  mBoxItemList.clear();
  if (engine::GameObject* boxes = root.Find(kGiftBoxesPath))
    for (size_t i = 0; i < boxes->childCount() && i < kBoxCount; ++i)
      mBoxItemList.push_back(boxes->GetChild(i));
}

// The index must be valid in mBoxItemList. Each handler captures it by value, so it still names
// the right box after the shuffle has moved the objects about.
void UI_GiftBox::BindBox(int index) {
  engine::GameObject& box = *mBoxItemList[static_cast<size_t>(index)];
  if (auto* button = box.GetComponent<engine::Button>())
    AddClick(*button, [this, index] { OnBoxClick(index); });
  if (auto* free = FindChild<engine::Button>(box, "Close/Button"))
    AddClick(*free, [this, index] { OpenBox(index); });
  if (auto* ad = FindChild<engine::Button>(box, "Close/AdButton"))
    AddClick(*ad, [this, index] {
      // CanClick is false from the start of a shuffle until its last move ends, so the ad button
      // does nothing in between.
      if (CanClick) OnBoxClick(index);
    });
}

void UI_GiftBox::OnShow(const std::any&) {
  StaManager::Instance().SendEnterFourBox();
  AdShowHelper::InitBanner(kBannerPlacement);
  if (GameData* data = MainController::UserData()) ++data->GetGiftTimes;
  SetActive(mMainPanel, true);
  SetActive(mRewardPanel, false);
  mOpenNum = 0;
  mOpenedBox = -1;
  // The continue button stays hidden until the shuffle ends, where ShuffleBox shows it.
  SetActive(mContinueBtn, false);
  ShowPayIcon();
  if (LoadingFill) LoadingFill->SetFillAmount(0.f);
  if (LoadingPercent) LoadingPercent->SetText("0/" + std::to_string(kBoxCount));
  for (int i = 0; i < kBoxCount; ++i) {
    // FillBoxRewards only appends, so the rewards of the last visit must be cleared first. All
    // boxes are filled before FillPosList, which reads them for the headlines.
    BoxRewards[static_cast<size_t>(i)].clear();
    FillBoxRewards(i);
  }
  FillPosList();
  SetActive(Gift, MainController::IsPackB());
}

void UI_GiftBox::OnHide() {
  StopAnimations();
  MainController::GiftBoxToShow = false;
  StaManager::Instance().SendLeaveFourBox(mOpenNum);
}

// When the atlas has no sprite for the payout name, the icon keeps the picture it had.
void UI_GiftBox::ShowPayIcon() {
  if (!PayIcon) return;
  const std::string name = "Card_" + MainController::LanguageMgr().GetPayoutName();
  if (const engine::Sprite* sprite =
          ResLoader::Instance().GetSprite(GameConst::AtlasCashOutCard, name))
    PayIcon->SetSprite(sprite);
}

// Slots are numbered from 1 to the slot of the sheet's last row; each is filled with one row,
// chosen by weight among those offered, or left out when none is.
void UI_GiftBox::FillBoxRewards(int index) {
  const auto rows = MainController::GetConfigRows<GiftBox_Record>();
  if (!rows || rows->empty()) return;
  std::vector<GiftBoxRewardEntry>& rewards = BoxRewards[static_cast<size_t>(index)];
  // The sheet must end with its highest slot. If its last row had slot 4, a slot 5 row placed
  // earlier would never be drawn.
  const int slots = rows->back()->Index();
  for (int slot = 1; slot <= slots; ++slot) {
    std::vector<const GiftBox_Record*> candidates;
    std::vector<int> weights;
    for (const GiftBox_Record* row : *rows)
      if (row->Index() == slot && IsGiftBoxRowOffered(*row)) {
        candidates.push_back(row);
        weights.push_back(row->Weight());
      }
    // An empty slot is skipped before the draw, so the index drawn below always has a candidate
    // list to point into.
    if (candidates.empty()) continue;
    const int chosen = GameUtil::WeightedRandomIndex(weights);
    // The entry points at the config row and does not copy it, so the rows must outlive the visit.
    // A Num of 0 means that the row's own amount applies.
    rewards.push_back({candidates[static_cast<size_t>(chosen)], 0});
  }
}

// The names are the outer loop, so cash wins wherever it stands: Gem, Amazon, Cash gives the Cash
// entry. The result points into the box's vector and is good only until that vector is changed.
GiftBoxRewardEntry* UI_GiftBox::HeadlineReward(int index) {
  std::vector<GiftBoxRewardEntry>& rewards = BoxRewards[static_cast<size_t>(index)];
  for (const char* name : {"Cash", "Amazon"})
    for (GiftBoxRewardEntry& entry : rewards)
      if (entry.giftBox_Record->Name() == name) return &entry;
  return rewards.empty() ? nullptr : &rewards.front();
}

void UI_GiftBox::FillPosList() {
  for (int i = 0; i < static_cast<int>(mBoxItemList.size()); ++i) ShowHeadline(i);
  // The routine of an earlier showing is killed before its handle is replaced, so it cannot start
  // a second shuffle.
  mRoutine.Kill();
  mRoutine = engine::Tweens().CreateSequence();
  mRoutine.AppendInterval(kFaceUpSeconds)
      .AppendCallback([this] {
        // The homes must be known before Shuffle, which deals them out.
        RememberHomePositions();
        Shuffle();
      })
      .SetTarget(&gameObject());
}

// Without pack B a fixed headline amount is replaced by one from 800 to 1199; an amount of 0 or
// less is drawn by the player's balance. The face shows it times the whole part of the rate.
void UI_GiftBox::ShowHeadline(int index) {
  engine::GameObject& box = *mBoxItemList[static_cast<size_t>(index)];
  // A shuffle killed in mid-turn leaves the box squeezed, so each showing starts by restoring its
  // full width.
  box.transform().SetLocalScale({1.f, 1.f});
  ShowFace(index, true);
  auto* icon = FindChild<engine::Image>(box, "Open/Icon");
  auto* num = FindChild<engine::Text>(box, "Open/Num");
  GiftBoxRewardEntry* headline = HeadlineReward(index);
  SetActive(icon ? &icon->gameObject() : nullptr, headline != nullptr);
  SetActive(num ? &num->gameObject() : nullptr, headline != nullptr);
  if (!headline) return;
  const GiftBox_Record& row = *headline->giftBox_Record;
  const RewardType type = GiftBoxRowType(row).value_or(RewardType::Empty);
  int amount = row.Num();
  if (amount > 0 && !MainController::IsPackB())
    amount = engine::Engine::Current().random().Range(kPackAMinHeadline, kPackAMaxHeadline + 1);
  else if (amount <= 0)
    amount = GameUtil::RandomRewardNum(row.Name());
  // The amount is stored without the rate, because OpenBox hands the rate to the reward row
  // separately.
  headline->Num = amount;
  if (icon) {
    icon->SetSprite(GameUtil::GetRewardSprite(type));
    icon->SetNativeSize();
  }
  // The cast drops the fraction: an amount of 900 with a rate of 2.5 shows 1800.
  if (num) num->SetText(GiftBoxHeadlineText(type, amount * static_cast<int>(row.Rate())));
}

// The homes are measured once and kept for later visits, when the boxes may stand in shuffled
// places. The check for an empty box list also keeps the average below from dividing by zero.
void UI_GiftBox::RememberHomePositions() {
  if (!BoxPosList.empty() || mBoxItemList.empty()) return;
  engine::Vec2 sum{};
  for (engine::GameObject* box : mBoxItemList) {
    BoxPosList.push_back(box->transform().position());
    sum = sum + BoxPosList.back();
  }
  // The gathering point is the mean of the homes: x values of 100, 300, 100 and 300 give 200.
  CenterPos = sum * (1.f / static_cast<float>(BoxPosList.size()));
}

void UI_GiftBox::Shuffle() {
  CanClick = false;
  for (engine::Sequence& running : AllSequence) running.Kill();
  AllSequence.clear();
  // Starts with each box at its own home, then swaps from the end down. With four homes, entry 3
  // swaps with one of 0 to 3, then entry 2 with one of 0 to 2, and so on. No home is dealt twice,
  // and a box may keep its own.
  std::vector<size_t> homes(BoxPosList.size());
  for (size_t i = 0; i < homes.size(); ++i) homes[i] = i;
  engine::Random& random = engine::Engine::Current().random();
  for (size_t i = homes.size(); i > 1; --i)
    std::swap(homes[i - 1], homes[static_cast<size_t>(random.Range(0, static_cast<int>(i)))]);
  for (size_t i = 0; i < mBoxItemList.size() && i < homes.size(); ++i)
    AllSequence.push_back(ShuffleBox(static_cast<int>(i), BoxPosList[homes[i]]));
}

// Flips the box face down, gathers it in the middle and sends it to its dealt home.
engine::Sequence UI_GiftBox::ShuffleBox(int index, engine::Vec2 home) {
  engine::GameObject& box = *mBoxItemList[static_cast<size_t>(index)];
  engine::RectTransform* shown = &box.transform();
  auto turn = [shown](float degrees) { TurnGiftBox(*shown, degrees); };
  engine::TweenManager& tweens = engine::Tweens();
  engine::Sequence sequence = tweens.CreateSequence();
  // The face changes between the two half turns, when the width is 0.
  sequence.AppendInterval(kFlipDelaySeconds)
      .Append(tweens.Float(0.f, 90.f, kTurnSeconds, turn))
      .AppendCallback([this, index] { ShowFace(index, false); })
      .Append(tweens.Float(90.f, 0.f, kTurnSeconds, turn))
      .Append(tweens.Move(*shown, CenterPos, kGatherSeconds))
      .AppendInterval(kGatheredSeconds)
      .Append(tweens.Move(*shown, home, kScatterSeconds))
      .AppendCallback([this] {
        // Every box runs the same timings, 0.5 + 0.2 + 0.2 + 0.3 + 0.2 + 0.2 = 1.6 seconds, so
        // they gather together and each sets these same values at the end.
        CanClick = true;
        SetActive(mContinueBtn, true);
      })
      .SetTarget(&box);
  return sequence;
}

void UI_GiftBox::ShowFace(int index, bool open) {
  engine::GameObject& box = *mBoxItemList[static_cast<size_t>(index)];
  SetActive(box.Find("Open"), open);
  SetActive(box.Find("Close"), !open);
}

// The active face objects are the only record of whether a box is open. A bad index or a missing
// part counts as not shown.
bool UI_GiftBox::ShowsFace(int index, const char* face) const {
  if (index < 0 || index >= static_cast<int>(mBoxItemList.size())) return false;
  const engine::GameObject* part = mBoxItemList[static_cast<size_t>(index)]->Find(face);
  return part && part->activeSelf();
}

// Only a closed box reacts. If its free button is showing it opens at once; otherwise a rewarded
// ad has to pay out first.
void UI_GiftBox::OnBoxClick(int index) {
  if (!ShowsFace(index, "Close")) return;
  if (ShowsFace(index, "Close/Button")) {
    OpenBox(index);
    return;
  }
  // The ad's answer comes later, when the window may be gone, so the callback holds a weak
  // reference and not the window itself.
  engine::Weak<UI_GiftBox> self(this);
  // A reward arriving once the box is open (or the window shows another visit) opens nothing.
  AdShowHelper::ShowRewarded(
      [self, index] {
        UI_GiftBox* window = self.Get();
        if (window && window->gameObject().activeSelf() && window->ShowsFace(index, "Close"))
          window->OpenBox(index);
      },
      kAdDescription);
}

void UI_GiftBox::OpenBox(int index) {
  if (index < 0 || index >= static_cast<int>(mBoxItemList.size())) return;
  if (GameData* data = MainController::UserData()) ++data->OpenGiftBoxTimes;
  StaManager::Instance().SendFourBox();
  ShowFace(index, true);
  ++mOpenNum;
  mOpenedBox = index;
  const std::vector<GiftBoxRewardEntry>& rewards = BoxRewards[static_cast<size_t>(index)];
  size_t shown = 0;
  for (; shown < rewards.size(); ++shown) {
    GiftBoxRewardItem* item = RewardRow(shown);
    if (!item) break;
    const GiftBoxRewardEntry& entry = rewards[shown];
    const GiftBox_Record& row = *entry.giftBox_Record;
    item->gameObject().SetActive(true);
    // The headline entry carries the amount its face was drawn with; the others still hold 0 and
    // use the sheet's amount.
    const int amount = entry.Num != 0 ? entry.Num : row.Num();
    // The delay grows by 0.15 seconds a row, so row 0 starts at once and row 2 after 0.3 seconds.
    item->ShowReward(GiftBoxRowType(row).value_or(RewardType::Empty), amount, row.Rate(),
                     static_cast<float>(shown) * kRowDelaySeconds);
  }
  // Rows left over from a box with more rewards are hidden and kept for reuse. AddReward collects
  // active rows only, so hiding them also keeps them from being paid again.
  for (size_t j = shown; j < mRewardList.size(); ++j) mRewardList[j]->gameObject().SetActive(false);
  SetActive(mMainPanel, false);
  SetActive(mRewardPanel, true);
}

// Grows the list until the row exists: asking for row 2 with one row present makes two copies.
// Returns null when the list root or the prefab copy is missing.
GiftBoxRewardItem* UI_GiftBox::RewardRow(size_t row) {
  while (mRewardList.size() <= row && mRewardListRoot) {
    engine::GameObject* copy = ResLoader::Instantiate(kRewardItemTemplate, mRewardListRoot);
    if (!copy) return nullptr;
    auto* item = copy->AddComponent<GiftBoxRewardItem>();
    item->FindParts();
    mRewardList.push_back(item);
  }
  return row < mRewardList.size() ? mRewardList[row] : nullptr;
}

void UI_GiftBox::AddReward() {
  for (GiftBoxRewardItem* item : mRewardList)
    if (item->gameObject().activeSelf()) item->Collect();
  SetActive(mMainPanel, true);
  SetActive(mRewardPanel, false);
  // Without pack B there is neither a bar nor a bonus, so the visit just returns to the boxes.
  if (!MainController::IsPackB()) return;
  ShowBonusBar();
  if (mOpenNum < kBoxCount) return;
  // The first use of mRoutine, the wait before the shuffle, is replaced here by the wait before
  // the bonus.
  mRoutine.Kill();
  mRoutine = engine::Tweens().CreateSequence();
  mRoutine.AppendInterval(kBonusDelaySeconds)
      .AppendCallback([this] { PayBonus(); })
      .SetTarget(&gameObject());
}

void UI_GiftBox::ShowBonusBar() {
  if (LoadingPercent)
    LoadingPercent->SetText(std::to_string(mOpenNum) + "/" + std::to_string(kBoxCount));
  // The cast makes this a fraction: three opened boxes fill 0.75 of the bar, where integer
  // division would give 0.
  if (LoadingFill) LoadingFill->SetFillAmount(static_cast<float>(mOpenNum) / kBoxCount);
}

// Adds no cash itself: the amount travels in the arguments to the cash window.
void UI_GiftBox::PayBonus() {
  CloseSelf();
  GetCashArgs args;
  args.OpenBy = RewardSource::GiftBox;
  args.NoRate = true;
  args.RewardType = RewardType::Cash;
  args.RewardNum = kBonusCash;
  MainController::UIMgr().OpenWindow(kCashWindow, args, nullptr, true);
}

void UI_GiftBox::StopAnimations() {
  mRoutine.Kill();
  for (engine::Sequence& running : AllSequence) running.Kill();
  AllSequence.clear();
}
