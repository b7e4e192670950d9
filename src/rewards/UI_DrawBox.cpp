/*
 * Runs a visit to a nine-box draw, from the pop-in of the boxes to the loss of unspent keys.
 * OnInit finds the parts, loads the picker's rows and builds the boxes and the prize strip; OnShow
 * then resets what a visit changes. A tap goes to OnBoxClick, which spends a key, lets mPicker
 * choose a row, works out the amount and passes both to the BoxItem. An amount claimed elsewhere
 * comes back as BoxRewardClaimedMsg and is shown on mCurBox, the box opened last. The key count
 * lives in the save data and is read afresh for each decision. OnHide drops the subscription, the
 * pending delay and the remaining keys.
 */
#include "rewards/UI_DrawBox.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/DrawBox_Record.h"
#include "core/windows/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/async/TaskScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/AdShowHelper.h"
#include "monetisation/StaManager.h"

namespace {

constexpr const char* kBoxTemplate = "Prefabs/Rewards/BoxItem";
constexpr const char* kKeyIconPrefix = "Key";
constexpr const char* kBoxNamePrefix = "Box";
constexpr int kBoxColumns = 3;
// Boxes whose drawing sends the ninebox event: the first of each row of three.
constexpr int kNineBoxReportCounts[] = {1, 4, 7};

// The picker gets callbacks rather than values, so it reads the pack, the number of openings and
// the balances as they stand when it asks, not as they were when the window was constructed.
DrawBoxPicker::Player DrawBoxPlayer() {
  return {
      [] { return MainController::IsPackB(); },
      [] {
        const GameData* data = MainController::UserData();
        return data ? data->TotalOpenBoxTimes : 0;
      },
      [](RewardType type) { return SaveManager::Instance().GetBalance(type); },
  };
}

// The row pointers are copied before sorting, so the sheet's own order is left alone. Without a
// sheet the result is an empty list, and the stable sort keeps rows with equal ids in their sheet
// order.
std::vector<const DrawBox_Record*> DrawBoxRowsById() {
  std::vector<const DrawBox_Record*> rows;
  if (auto sheet = MainController::GetConfigRows<DrawBox_Record>()) rows = *sheet;
  std::stable_sort(rows.begin(), rows.end(), [](const DrawBox_Record* a, const DrawBox_Record* b) {
    return a->Id() < b->Id();
  });
  return rows;
}

int KeysHeld() {
  const GameData* data = MainController::UserData();
  return data ? data->Key : 0;
}

}  // namespace

UI_DrawBox::UI_DrawBox() : mPicker(DrawBoxPlayer(), engine::Engine::Current().random()) {}

// The order matters: BuildBoxes and FillPrizeStrip use pointers set by FindParts, and
// FillPrizeStrip also reads the reward lists that the picker holds after SetRows.
void UI_DrawBox::OnInit() {
  FindParts();
  BindButtons();
  mPicker.SetRows(DrawBoxRowsById(), GameUtil::IsRewardAllowed);
  BuildBoxes();
  FillPrizeStrip();
}

void UI_DrawBox::FindParts() {
  engine::GameObject& root = gameObject();
  if (engine::GameObject* top = root.Find("Panel/TopA/Top")) mTop = &top->transform();
  mAdButton = root.Find("Panel/AdButton");
  mContinueButton = root.Find("Panel/ContinueButton");
  mNothanksButton = root.Find("Panel/NothanksButton");
  if (engine::GameObject* icon = root.Find("Panel/AdButton/AdIcon"))
    mAdIconRect = &icon->transform();
  mAdTextRect = FindChild<engine::Text>(root, "Panel/AdButton/Text");
  mBox = root.Find("Panel/Boxes/Box");
  if (engine::GameObject* keys = root.Find("Panel/Keys")) {
    mAllKeyParent = &keys->transform();
    // The icons are numbered from 1, so the paths run from Key1/Icon to Key3/Icon. RefreshKeys
    // lights them by their place in this list.
    for (int i = 1; i <= kKeysPerPurchase; ++i)
      if (engine::GameObject* key = keys->Find(kKeyIconPrefix + std::to_string(i) + "/Icon"))
        mAllKeysList.push_back(key);
  }
  mAllBestPrizeRect = root.Find("Panel/TopA/Top/BestPrize");
  mSingleBestPrizeImage = FindChild<engine::Image>(root, "Panel/TopA/Top/BestPrize/Prize");
  mMask = root.Find("Mask");
}

// Continue closes the window directly, while no thanks goes through Close and its interstitial.
void UI_DrawBox::BindButtons() {
  engine::GameObject& root = gameObject();
  if (auto* next = FindChild<engine::Button>(root, "Panel/ContinueButton"))
    AddClick(*next, [this] { CloseSelf(); });
  if (auto* no = FindChild<engine::Button>(root, "Panel/NothanksButton"))
    AddClick(*no, [this] { Close(); });
  if (auto* ad = FindChild<engine::Button>(root, "Panel/AdButton"))
    AddClick(*ad, [this] { OfferKeysForAd(); });
}

// The template holds the first box; the other eight are copies under the same parent. They are
// named Box1 to Box9 and laid out in rows of three over the parent's rect.
void UI_DrawBox::BuildBoxes() {
  if (!mBox) return;
  engine::GameObject* parent = mBox->parent();
  mAllBoxItems.push_back(std::make_unique<BoxItem>(*mBox));
  // Starts at 1 because the template already in the scene serves as box 0.
  for (int i = 1; i < kBoxCount; ++i)
    if (engine::GameObject* copy = ResLoader::Instantiate(kBoxTemplate, parent))
      mAllBoxItems.push_back(std::make_unique<BoxItem>(*copy));
  // The parent's rect is cut into three by three equal cells around its centre.
  const engine::Vec2 area = parent->transform().size();
  const float cellWidth = area.x / kBoxColumns, cellHeight = area.y / kBoxColumns;
  for (size_t i = 0; i < mAllBoxItems.size(); ++i) {
    engine::GameObject& box = mAllBoxItems[i]->gameObject();
    box.SetName(kBoxNamePrefix + std::to_string(i + 1));
    // Column and row run from -1 to 1. Index 5 gives column 5 % 3 - 1 = 1 and row 5 / 3 - 1 = 0,
    // the right-hand box of the middle row. The row is negated below so that the first row gets
    // the positive y.
    const float col = static_cast<float>(i % kBoxColumns) - 1;
    const float row = static_cast<float>(i / kBoxColumns) - 1;
    box.transform().SetLocalPosition({col * cellWidth, -row * cellHeight});
  }
}

// One picture per reward the player may win, in sheet order.
void UI_DrawBox::FillPrizeStrip() {
  // Keyed by reward name, so a reward with several rows in the sheet gets a single picture.
  std::set<std::string> shown;
  auto addRows = [&](const std::vector<const DrawBox_Record*>& rows) {
    for (const DrawBox_Record* row : rows)
      if (shown.insert(row->Name()).second)
        AddPrizePicture(GameUtil::GetRewardSprite(DrawBoxPicker::TypeOf(*row)));
  };
  // The picker keeps gold and other rewards in separate lists. They are joined and sorted by id
  // again to bring back the sheet order.
  std::vector<const DrawBox_Record*> allowed = mPicker.mGoldRewards;
  allowed.insert(allowed.end(), mPicker.mOtherRewards.begin(), mPicker.mOtherRewards.end());
  std::stable_sort(
      allowed.begin(), allowed.end(),
      [](const DrawBox_Record* a, const DrawBox_Record* b) { return a->Id() < b->Id(); });
  addRows(allowed);
}

// A reward without a picture (the multiplier) leaves no empty place in the strip.
void UI_DrawBox::AddPrizePicture(const engine::Sprite* sprite) {
  if (!sprite || !mSingleBestPrizeImage || !mAllBestPrizeRect) return;
  engine::Image* image = mSingleBestPrizeImage;
  // The first picture goes into the image already in the layout. Later ones are new children
  // copying its size, named by the count so far: the third picture becomes Prize2.
  if (mPrizePictures > 0) {
    engine::GameObject* copy =
        mAllBestPrizeRect->CreateChild("Prize" + std::to_string(mPrizePictures));
    copy->transform().SetSizeDelta(mSingleBestPrizeImage->transform().size());
    image = copy->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
  }
  image->SetSprite(sprite);
  ++mPrizePictures;
}

void UI_DrawBox::OnShow(const std::any&) {
  StaManager::Instance().SendEnterNineBox();
  MainController::IsInDrawBox = true;
  // The mask is raised before anything is shown and comes down only in the last step of
  // PlayShowAnim.
  SetActive(mMask, true);
  mPicker.StartVisit();
  // The boxes close before the key row looks at them: a window reused after a visit that opened
  // all nine would otherwise hide the keys of the new visit.
  for (size_t i = 0; i < mAllBoxItems.size(); ++i) {
    BoxItem& box = *mAllBoxItems[i];
    // The zero-based index is what Box() expects, although the object names count from 1.
    box.Bind(static_cast<int>(i), [this](int index) { OnBoxClick(index); });
    // Zero scale hides the box until PlayShowAnim pops it in; the key row is treated the same way
    // below.
    box.gameObject().transform().SetLocalScale({0, 0});
    box.ShowAdIcon(false);
    box.ShowRateBadge(0);
  }
  RefreshKeys();
  SetActive(mAdButton, false);
  SetActive(mContinueButton, false);
  SetActive(mNothanksButton, false);
  if (mAllKeyParent) mAllKeyParent->SetLocalScale({0, 0});
  // The claim may come after the tap that opened the box, so the amount is shown on whichever box
  // mCurBox points to by then. OnHide removes this subscription.
  EventCenter::Subscribe<BoxRewardClaimedMsg>(this, [this](const BoxRewardClaimedMsg& msg) {
    if (mCurBox) mCurBox->ShowNum(msg.Num);
  });
}

void UI_DrawBox::OnHide() {
  mShowSequence.Kill();
  // A delay started in this visit must not bring up the no thanks button in the next one.
  if (mNoThanksTask) engine::Engine::Current().tasks().Cancel(mNoThanksTask);
  mNoThanksTask = 0;
  mCurBox = nullptr;
  MainController::IsInDrawBox = false;
  MainController::DrawBoxToShow = false;
  // Adding the negative of the balance brings it to zero: with 2 keys held, -2 is added. The key
  // message follows the change, so a listener that reads the balance finds the new value.
  SaveManager::Instance().AddReward(RewardType::Key, -KeysHeld(), false);
  EventCenter::SendNew<KeyChangedMsg>();
  EventCenter::Unsubscribe<BoxRewardClaimedMsg>(this);
  StaManager::Instance().SendLeaveNineBox();
}

// The title, then the boxes one after another, then the key row pop in; the mask keeps taps off
// until the last has settled.
void UI_DrawBox::PlayShowAnim(std::function<void()> cb) {
  engine::TweenManager& tweens = engine::Tweens();
  mShowSequence.Kill();
  mShowSequence = tweens.CreateSequence();
  // The time at which the boxes may start: 0.3 + 0.08 = 0.38 seconds with a title, 0 without one.
  float at = 0;
  if (mTop) {
    mShowSequence.Insert(0, tweens.Scale(*mTop, kPopScale, kTopPopSeconds))
        .Insert(kTopPopSeconds, tweens.Scale(*mTop, 1.f, kSettleSeconds));
    at = kTopPopSeconds + kSettleSeconds;
  }
  // Each item grows from zero to 1.1, then settles at 1. The box with index 4 starts at 0.38 + 0.4
  // = 0.78 seconds, peaks at 0.93 and rests at 1.01.
  auto pop = [&](engine::RectTransform& rect, float delay) {
    mShowSequence.Insert(at + delay, tweens.Scale(rect, kPopScale, kItemPopSeconds))
        .Insert(at + delay + kItemPopSeconds, tweens.Scale(rect, 1.f, kSettleSeconds));
  };
  for (size_t i = 0; i < mAllBoxItems.size(); ++i)
    pop(mAllBoxItems[i]->gameObject().transform(), static_cast<float>(i) * kItemStagger);
  // The key row takes the slot after the ninth box, at a delay of 9 * 0.1 = 0.9 seconds, however
  // many boxes were built.
  if (mAllKeyParent) pop(*mAllKeyParent, kBoxCount * kItemStagger);
  // Appended at the end of the sequence, so the mask lifts and the caller hears back only after
  // the last item has settled.
  mShowSequence.AppendCallback([this, cb] {
    SetActive(mMask, false);
    if (cb) cb();
  });
  mShowSequence.SetTarget(&gameObject());
}

// There is no closing animation, but the callback must still run, as the caller waits for it.
void UI_DrawBox::PlayHideAnim(std::function<void()> cb) {
  if (cb) cb();
}

// Shows one icon per key held: with 2 keys the first two are lit and the third is off. It also
// hides the ad and no thanks buttons, so OnBoxClick has to call it before ShowButtonsAfterOpening
// decides on them.
void UI_DrawBox::RefreshKeys() {
  const int keys = KeysHeld();
  if (mAllKeyParent) mAllKeyParent->gameObject().SetActive(!AllOpen() && keys > 0);
  for (size_t i = 0; i < mAllKeysList.size(); ++i)
    mAllKeysList[i]->SetActive(static_cast<int>(i) < keys);
  SetActive(mAdButton, false);
  SetActive(mNothanksButton, false);
}

void UI_DrawBox::OnBoxClick(int index) {
  BoxItem* box = Box(index);
  GameData* data = MainController::UserData();
  // A tap on an open box is ignored, so a box cannot be paid for or drawn twice in a visit.
  if (!box || box->HasOpen() || !data) return;
  ++data->TotalOpenBoxTimes;
  // Without a key the box stays closed. In pack B an ad is offered, and once BuyKeys has added the
  // keys the player has to tap a box again.
  if (data->Key == 0) {
    if (MainController::IsPackB()) {
      // The ad may end after the window is gone, so its callback holds a weak reference and does
      // nothing if the window no longer exists.
      engine::Weak<UI_DrawBox> self(this);
      AdShowHelper::ShowRewarded(
          [self] {
            if (UI_DrawBox* window = self.Get()) window->BuyKeys();
          },
          kNoKeyAd);
    }
    return;
  }
  SaveManager::Instance().AddReward(RewardType::Key, -1, true);
  RefreshKeys();
  // Read after the key was spent, so this is what remains for further boxes and decides whether
  // the ad button appears.
  const int keysLeft = data->Key;
  const DrawBox_Record* row = mPicker.PickBoxReward();
  if (!row) {
    LogUtil::Error("UI_DrawBox: the DrawBox sheet has no row for this box");
    return;
  }
  // Recorded before the list size is read, so that the counts here and in ShowButtonsAfterOpening
  // take in this draw.
  mPicker.Record(*row);
  int amount = DrawAmount(*row);
  const int drawn = static_cast<int>(mPicker.mRewardList.size());
  if (std::find(std::begin(kNineBoxReportCounts), std::end(kNineBoxReportCounts), drawn) !=
      std::end(kNineBoxReportCounts))
    StaManager::Instance().SendNineBox();
  ShowButtonsAfterOpening(keysLeft, DrawBoxPicker::IsGold(*row));
  // A multiplier box shows the pending rate itself and puts a badge on the boxes. The next other
  // reward uses the rate up: with a rate of 3, an amount of 50 becomes 150 and the rate returns to
  // 1, so the box after that pays its plain amount.
  if (DrawBoxPicker::IsRate(*row)) {
    amount = mPicker.nRate;
    ShowRate(mPicker.nRate);
  } else {
    ShowRate(0);
    amount *= mPicker.nRate;
    mPicker.nRate = 1;
  }
  // Set before Open, because opening can lead to a claim whose message is shown on mCurBox.
  mCurBox = box;
  box->Open(DrawBoxPicker::TypeOf(*row), amount);
}

// The sheet's amount, or one drawn by balance; cash is always 200 to 349.
int UI_DrawBox::DrawAmount(const DrawBox_Record& row) const {
  // The upper bound of Range is exclusive, so the 1 added lets 349 itself be drawn. The sheet's
  // amount is not used for cash.
  if (DrawBoxPicker::TypeOf(row) == RewardType::Cash)
    return engine::Engine::Current().random().Range(kCashMin, kCashMax + 1);
  // A negative amount in the sheet marks a reward whose amount is drawn by name; zero counts as a
  // fixed amount.
  return row.Num() < 0 ? GameUtil::RandomRewardNum(row.Name()) : row.Num();
}

// Leaves one of three states. After the ninth draw only continue shows, whatever keys remain; with
// keys left no button shows, as the player can go on tapping; with none left the ad button
// appears.
void UI_DrawBox::ShowButtonsAfterOpening(int keysLeft, bool gold) {
  if (static_cast<int>(mPicker.mRewardList.size()) >= kBoxCount) {
    SetActive(mContinueButton, true);
    SetActive(mAdButton, false);
    SetActive(mNothanksButton, false);
    return;
  }
  SetActive(mContinueButton, false);
  if (keysLeft > 0) {
    SetActive(mAdButton, false);
    SetActive(mNothanksButton, false);
    return;
  }
  SetActive(mAdButton, true);
  if (mAdIconRect && mAdTextRect)
    GameUtil::LayoutIconAndText(*mAdIconRect, *mAdTextRect, kAdIconGap);
  ShowAdIcons(true);
  // After a gold reward the ad button stands alone for a second before no thanks joins it. After
  // other rewards both show at once.
  if (gold) {
    SetActive(mNothanksButton, false);
    RestartDelayShowNoThanks();
  } else {
    SetActive(mNothanksButton, true);
  }
}

void UI_DrawBox::ShowRate(int rate) {
  for (auto& box : mAllBoxItems) box->ShowRateBadge(rate);
}

void UI_DrawBox::OfferKeysForAd() {
  engine::Weak<UI_DrawBox> self(this);
  AdShowHelper::ShowRewarded(
      [self] {
        if (UI_DrawBox* window = self.Get()) window->BuyKeys();
      },
      kBuyKeysAd);
}

// Reached from the ad button and from a tap without a key. RefreshKeys brings the key row back,
// and hiding the ad button also makes a waiting DelayShowNoThanks end without effect.
void UI_DrawBox::BuyKeys() {
  SaveManager::Instance().AddReward(RewardType::Key, kKeysPerPurchase, false);
  if (GameData* data = MainController::UserData()) ++data->GetMoreKeysTimes;
  RefreshKeys();
  SetActive(mAdButton, false);
  SetActive(mNothanksButton, false);
  ShowAdIcons(false);
}

void UI_DrawBox::Close() {
  engine::Weak<UI_DrawBox> self(this);
  // The same closure serves as both callbacks, so the window closes whichever of them the ad
  // helper runs.
  auto close = [self] {
    if (UI_DrawBox* window = self.Get()) window->CloseSelf();
  };
  AdShowHelper::ShowInterstitial(close, kGiveUpAd, close);
}

void UI_DrawBox::RestartDelayShowNoThanks() {
  engine::TaskScheduler& tasks = engine::Engine::Current().tasks();
  // At most one delay is pending: an older one is cancelled first, and the handle is kept so that
  // OnHide can cancel the new one.
  if (mNoThanksTask) tasks.Cancel(mNoThanksTask);
  mNoThanksTask = tasks.Start(DelayShowNoThanks(), this, "draw box no thanks");
}

engine::Task UI_DrawBox::DelayShowNoThanks() {
  co_await engine::Seconds{kNoThanksDelaySeconds};
  // Checked after the wait, because keys may have been bought in the meantime, which hides the ad
  // button.
  if (mAdButton && mAdButton->activeSelf()) SetActive(mNothanksButton, true);
}

// An index out of range gives null, which OnBoxClick treats as a tap to ignore.
BoxItem* UI_DrawBox::Box(int index) const {
  if (index < 0 || index >= static_cast<int>(mAllBoxItems.size())) return nullptr;
  return mAllBoxItems[static_cast<size_t>(index)].get();
}

// Also true when no boxes were built, in which case RefreshKeys hides the key row.
bool UI_DrawBox::AllOpen() const {
  return std::all_of(mAllBoxItems.begin(), mAllBoxItems.end(),
                     [](const auto& box) { return box->HasOpen(); });
}

void UI_DrawBox::ShowAdIcons(bool shown) {
  for (auto& box : mAllBoxItems) box->ShowAdIcon(shown);
}
