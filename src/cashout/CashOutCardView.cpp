/*
 * Draws one cash-out order as a card and opens the order window when it is tapped. FindParts looks
 * up the child objects and must run before SetData, which stores the order, shows the channel's
 * pictures, finds the tier and passes it to ShowOrder. From there the state given by
 * mData.GetState() decides which panel, tag, background, height and progress bar appear.
 * Subclasses supply the kind, the texts and extra content through virtual methods, and RefreshTime
 * can redraw the countdown alone.
 */
#include "cashout/CashOutCardView.h"

#include <algorithm>
#include <optional>

#include "cashout/CashOutOrderArgs.h"
#include "cashout/CashOutTier.h"
#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/text/LanguageEnum.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UIManager.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace {

// The tag, its text and the card background of a state; no background keeps the card's own.
struct CashOutCardLook {
  LanguageEnum text;
  const char* tag;
  // Null makes ShowStateLook hide the Bg image.
  const char* bg;
};

// The stage matters only to a running task, whose tag changes from stage 2 on. None leaves the
// switch and takes the look at the end, which is visible only if the card shows its tag while
// waiting.
CashOutCardLook LookOfCardState(CashOutTaskState state, int stage) {
  switch (state) {
    case CashOutTaskState::CanCashOut:
      return {LanguageEnum::redeem_task_text13, "state_tag1", nullptr};
    case CashOutTaskState::Task:
      return {LanguageEnum::redeem_page_text16, stage <= 1 ? "state_tag1" : "state_tag2",
              "state_bg1"};
    case CashOutTaskState::TaskFail:
      return {LanguageEnum::redeem_page_text16, "state_tag4", "state_bg4"};
    case CashOutTaskState::Review:
      return {LanguageEnum::redeem_page_text11, "state_tag3", "state_bg3"};
    case CashOutTaskState::NeedGem:
      return {LanguageEnum::redeem_page_text18, "state_tag3", "state_bg3"};
    case CashOutTaskState::None:
      break;
  }
  // A paid cash order still making its gem chips.
  return {LanguageEnum::redeem_page_text16, "state_tag1", nullptr};
}

// Review has one label whatever the stage. Otherwise stages 0 and 1 share a label, 2 has its own,
// and 3 and above share the last.
LanguageEnum TimeLabelOfCardStage(CashOutTaskState state, int stage) {
  if (state == CashOutTaskState::Review) return LanguageEnum::redeem_page_text14;
  if (stage <= 1) return LanguageEnum::redeem_page_text4;
  return stage == 2 ? LanguageEnum::redeem_page_text15 : LanguageEnum::redeem_page_text19;
}

// Shows the picture, or hides the image when the atlas lacks it.
void ShowCashOutPicture(engine::Image* image, const char* atlas, const std::string& name) {
  if (!image) return;
  const engine::Sprite* sprite = ResLoader::Instance().GetSprite(atlas, name);
  image->SetSprite(sprite);
  // This also turns the object on when the sprite exists, so a caller that wants it hidden must do
  // so after this call.
  image->gameObject().SetActive(sprite != nullptr);
}

}  // namespace

void CashOutCardView::FindParts() {
  mBg = FindChild<engine::Image>(gameObject(), "Bg");
  mCard = FindChild<engine::Image>(gameObject(), "Card");
  mIcon = FindChild<engine::Image>(gameObject(), "Card/Icon");
  mValue = TextPart("Value");
  mStateTag = Part("StateTag");
  mStateText = TextPart("StateTag/Text");
  mWaiting = Part("Waiting");
  mRequirement = Part("Waiting/Requirement");
  mRequirementNum = TextPart("Waiting/Requirement/Num");
  mFinished = Part("Finished");
  mRunning = Part("Running");
  mDescription = TextPart("Running/Des");
  mProgress = Part("Running/Progress");
  mProgressFill = FindChild<engine::Image>(gameObject(), "Running/Progress/Fill");
  mProgressText = TextPart("Running/Progress/Text");
  mGemIcon = Part("Running/GemIcon");
  mTimeRow = Part("Running/Time");
  mTimeLabel = TextPart("Running/Time/Label");
  mTimeNum = TextPart("Running/Time/Num");
  mNote = TextPart("Running/Note");
  mBottom = Part("Bottom");
  mBottomNote = Part("BottomNote");
  // The card itself and its bottom button, where present, lead to the same tap. The handlers
  // capture this, so they must not run after the view is gone.
  if (auto* button = gameObject().GetComponent<engine::Button>())
    AddClick(*button, [this] { OnTap(); });
  if (auto* button = FindChild<engine::Button>(gameObject(), "Bottom/Btn"))
    AddClick(*button, [this] { OnTap(); });
}

engine::GameObject* CashOutCardView::Part(const std::string& path) const {
  return gameObject().Find(path);
}

engine::Text* CashOutCardView::TextPart(const std::string& path) const {
  return FindChild<engine::Text>(gameObject(), path);
}

// mData is stored first because the later steps read the state from it. With no matching tier the
// channel's pictures are already changed, but the other parts keep what they showed before.
void CashOutCardView::SetData(const CashOutTaskData& data, PayChannel channel) {
  mData = data;
  SetChannel(channel);
  const std::optional<CashOutTier> tier = CashOutTier::Find(Kind(), data.Index);
  if (!tier) {
    LogUtil::Error("CashOutCardView: no tier " + std::to_string(data.Index) + " of " +
                   std::string(EnumName(Kind())));
    return;
  }
  ShowOrder(*tier);
}

// The sprite names are built from the channel's EnumName text, so the atlas must use the same
// spelling. The channel is also kept for OnTap, which hands it to the order window.
void CashOutCardView::SetChannel(PayChannel channel) {
  mLogoEnum = channel;
  const std::string name(EnumName(channel));
  ShowCashOutPicture(mCard, GameConst::AtlasCashOutCard, "Card_" + name);
  ShowCashOutPicture(mIcon, GameConst::AtlasCashOutCard, "Icon_" + name);
}

std::string CashOutCardView::ValueText(const CashOutTier& tier) const {
  return MoneyFormat::FormatCash(tier.CardValue, true);
}

// None counts as waiting, which keeps the Waiting part on and lets a subclass show content inside
// it.
bool CashOutCardView::IsRunning() const {
  const CashOutTaskState state = mData.GetState();
  return state != CashOutTaskState::None && state != CashOutTaskState::CanCashOut;
}

// Failed orders and those waiting for gems are running too, but have no countdown.
bool CashOutCardView::ShowsTime() const {
  const CashOutTaskState state = mData.GetState();
  return state == CashOutTaskState::Task || state == CashOutTaskState::Review;
}

void CashOutCardView::ShowOrder(const CashOutTier& tier) {
  if (mValue) mValue->SetText(ValueText(tier));
  const bool running = IsRunning();
  SetActive(mWaiting, !running);
  SetActive(mRunning, running);
  SetHeight(running ? kRunningHeight : kWaitingHeight);
  // Called for running orders as well: Finished lies outside the Waiting part, so hiding Waiting
  // does not hide it, and this call switches it off.
  ShowWaitingContent(tier);
  if (running) ShowRunningContent(tier);
  ShowStateLook();
  const bool failed = mData.GetState() == CashOutTaskState::TaskFail;
  SetActive(mBottomNote, failed);
  SetActive(mBottom, !failed);
  // Comes last so that a subclass can change what the steps above have set.
  ShowOwnContent(tier);
}

void CashOutCardView::ShowWaitingContent(const CashOutTier& tier) {
  // CanCashOut alone does not mean finished. At TaskIndex 0 the card shows its requirement; at
  // TaskIndex 3, for example, it shows Finished instead.
  const bool finished = mData.GetState() == CashOutTaskState::CanCashOut && mData.TaskIndex > 0;
  SetActive(mFinished, finished);
  SetActive(mRequirement, !finished && !IsRunning());
  auto* icon = FindChild<engine::Image>(gameObject(), "Waiting/Requirement/Icon");
  if (icon)
    icon->SetSprite(ResLoader::Instance().GetSprite(GameConst::AtlasCommon, RequirementIcon()));
  if (!mRequirementNum) return;
  mRequirementNum->SetText(RequirementText(tier));
  if (icon) GameUtil::LayoutIconAndText(icon->transform(), *mRequirementNum, RequirementIconGap());
}

void CashOutCardView::ShowRunningContent(const CashOutTier& tier) {
  const CashOutTaskState state = mData.GetState();
  const int stage = mData.TaskIndex;
  SetActive(mGemIcon, state == CashOutTaskState::NeedGem);
  SetActive(mNote ? &mNote->gameObject() : nullptr,
            state == CashOutTaskState::TaskFail || state == CashOutTaskState::NeedGem);
  SetActive(mTimeRow, ShowsTime());
  // Both are hidden first, and ShowProgress turns them on again. A failed order takes none of the
  // branches below, so it shows no description and no bar.
  SetActive(mDescription ? &mDescription->gameObject() : nullptr, false);
  SetActive(mProgress, false);
  if (state == CashOutTaskState::Task) {
    // The same stage value goes into the sentence and the bar, so the two agree. A review takes
    // its number from ReviewNeedAd in the same way.
    const int ads = CashOutTier::StageValue(tier.TaskNeedAd, stage);
    ShowProgress(MainController::GetText(LanguageEnum::redeem_page_text5, {std::to_string(ads)}),
                 mData.AdNum, ads);
  } else if (state == CashOutTaskState::Review) {
    const int ads = CashOutTier::StageValue(tier.ReviewNeedAd, stage);
    ShowProgress(MainController::GetText(LanguageEnum::redeem_page_text13, {std::to_string(ads)}),
                 mData.AdNum, ads);
  } else if (state == CashOutTaskState::NeedGem) {
    // Here the bar compares the player's current gems, not ads, with the tier's final need;
    // without player data it shows 0.
    const GameData* player = MainController::UserData();
    ShowProgress(MainController::GetText(LanguageEnum::redeem_page_text20),
                 player ? player->Gem : 0, tier.FinalNeedGem);
  }
  // The text is also set for states where the note is hidden; only the failed one differs.
  if (mNote)
    mNote->SetText(MainController::GetText(state == CashOutTaskState::TaskFail
                                               ? LanguageEnum::redeem_page_text7
                                               : LanguageEnum::redeem_page_text20));
  if (mTimeLabel && ShowsTime())
    mTimeLabel->SetText(MainController::GetText(TimeLabelOfCardStage(state, stage)));
  // Must follow the label's text, because placing the row measures the label's width.
  RefreshTime();
}

void CashOutCardView::ShowProgress(const std::string& description, int current, int needed) {
  if (mDescription) {
    mDescription->gameObject().SetActive(true);
    mDescription->SetText(description);
  }
  SetActive(mProgress, true);
  ShowBar(mProgressFill, mProgressText, current, needed);
}

// The text shows the real numbers while the fill stops at full: 3 of 10 fills 0.3, and 12 of 10
// reads 12/10 with a fill of 1. A need of zero or less gives a full bar and avoids dividing by
// zero.
void CashOutCardView::ShowBar(engine::Image* fill, engine::Text* text, int current, int needed) {
  if (text) text->SetText(std::to_string(current) + "/" + std::to_string(needed));
  if (fill)
    fill->SetFillAmount(
        needed > 0 ? std::min(1.f, static_cast<float>(current) / static_cast<float>(needed)) : 1.f);
}

void CashOutCardView::ShowStateLook() {
  const CashOutTaskState state = mData.GetState();
  const bool tagShown = state != CashOutTaskState::None || ShowsTagWhileWaiting();
  PlaceFinishedHolder(tagShown);
  const CashOutCardLook look = LookOfCardState(state, mData.TaskIndex);
  if (mStateTag) {
    ShowCashOutPicture(mStateTag->GetComponent<engine::Image>(), GameConst::AtlasCashOut, look.tag);
    // Has to come after the picture is set, since setting it can switch the tag on.
    if (!tagShown) mStateTag->SetActive(false);
  }
  if (mStateText) mStateText->SetText(MainController::GetText(look.text));
  if (!mBg) return;
  if (look.bg)
    ShowCashOutPicture(mBg, GameConst::AtlasCashOut, look.bg);
  else
    mBg->gameObject().SetActive(false);
}

// Forces the tag on whatever the state, and moves the finished holder to match. The next
// ShowStateLook decides both afresh.
void CashOutCardView::ShowStateTag() {
  SetActive(mStateTag, true);
  PlaceFinishedHolder(true);
}

// The holder takes its waiting height only when no tag is shown; x is left as it was.
void CashOutCardView::PlaceFinishedHolder(bool tagShown) {
  if (!mFinished) return;
  const bool waiting = mData.GetState() == CashOutTaskState::None && !tagShown;
  engine::RectTransform& rect = mFinished->transform();
  rect.SetAnchoredPosition(
      {rect.anchoredPosition().x, waiting ? kFinishedHolderWaitingY : kFinishedHolderY});
}

// The preferred height is set along with the rectangle, so a layout that goes by the preferred
// size gives the card the same height.
void CashOutCardView::SetHeight(float height) {
  engine::RectTransform& rect = gameObject().transform();
  rect.SetSizeWithCurrentAnchors(engine::Axis::kVertical, height);
  if (auto* element = gameObject().GetComponent<engine::LayoutElement>())
    element->SetPreferredSize(engine::Axis::kVertical, height);
}

// Does nothing for a state without a countdown. The row is placed again after each new text
// because the width of the time can change.
void CashOutCardView::RefreshTime() {
  if (!mTimeNum || !ShowsTime()) return;
  mTimeNum->SetText(TimeFormat::FormatCountdownDhms(mData.EndTime));
  PlaceTimeRow();
}

// The label and the time stand side by side, centred in their row, each as wide as its text; a
// pair wider than the row is shrunk to fit it.
void CashOutCardView::PlaceTimeRow() {
  // mTimeNum is not tested here; RefreshTime, the caller, has done so.
  if (!mTimeRow || !mTimeLabel) return;
  engine::RectTransform& label = mTimeLabel->transform();
  engine::RectTransform& time = mTimeNum->transform();
  const float labelWidth = mTimeLabel->preferredWidth();
  const float timeWidth = mTimeNum->preferredWidth();
  // With a label of 200, a time of 100 and a gap of 10, the pair is 310 wide. The label's x is
  // (200 - 310) / 2 = -55 and the time's is (310 - 100) / 2 = 105. Measured from centred anchors
  // and pivots, they span -155 to 45 and 55 to 155.
  const float width = labelWidth + kTimeGap + timeWidth;
  label.SetSizeWithCurrentAnchors(engine::Axis::kHorizontal, labelWidth);
  label.SetAnchoredPosition({(labelWidth - width) / 2, label.anchoredPosition().y});
  time.SetSizeWithCurrentAnchors(engine::Axis::kHorizontal, timeWidth);
  time.SetAnchoredPosition({(width - timeWidth) / 2, time.anchoredPosition().y});
  const float room = mTimeRow->transform().rect().width;
  // A pair 400 wide in a row of 300 is scaled to 0.75. One that fits gets 1, which also undoes the
  // shrinking left by a longer text.
  const float scale = width > room ? room / width : 1.f;
  mTimeRow->transform().SetLocalScale({scale, scale});
}

// An order waiting for gems only shows a tip. Other states, failed ones included, open the order
// window, which gets the channel, the kind and the tier's index rather than the order's data.
void CashOutCardView::OnTap() {
  if (mData.GetState() == CashOutTaskState::NeedGem) {
    MainController::ShowTip(MainController::GetText(LanguageEnum::cash_out_not_enough_tips2));
    return;
  }
  CashOutOrderArgs args;
  args.CashOutType = mLogoEnum;
  args.TaskType = Kind();
  args.Index = mData.Index;
  MainController::UIMgr().OpenWindow(kOrderWindow, args, nullptr, false);
}
