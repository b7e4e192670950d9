/*
 * Gathers helpers that join the save data, the configuration tables and the engine for the user
 * interface and the reward features. A reward usually passes through here in steps: the pack
 * filter, a random amount drawn from a table tier that depends on the balance, then the popup that
 * claims it. Table rows, sprites and texts are found by the enumerators' own names, so those
 * spellings must match the data. Bad or absent table data gives a fallback value, in several
 * places with an error in the log.
 */
#include "core/device/GameUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <cctype>
#include <optional>

#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/controller/MonetisationLink.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/DrawRewardBase_Record.h"
#include "core/tables/records/GiveawaysCommon_Record.h"
#include "core/tables/records/MultiplicityRewardCommon_Record.h"
#include "core/tables/records/UserGroup_Record.h"
#include "core/text/LanguageEnum.h"
#include "core/text/LanguageManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/GetCashArgs.h"
#include "core/windows/GetKeyArgs.h"
#include "core/windows/GetRewardArgs.h"
#include "core/windows/MultiplicityRewardArgs.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "sdk/AndroidBridge.h"

float GameUtil::NotchHeight() {
  engine::Platform& platform = engine::Engine::Current().platform();
  engine::SafeArea safe = platform.safeArea();
  float screen = static_cast<float>(platform.screenHeight());
  float safe_height = screen - safe.top - safe.bottom;
  // Any inset that the platform reports wins; the bridge is asked only when the safe area fills
  // the whole screen.
  if (safe_height < screen) return screen - safe_height;
  const AndroidBridge& bridge = AndroidBridge::Instance();
  auto version = bridge.CallStaticInt("com.pqv.bridgekit.Util", "GetAndroidVersion");
  if (!version) return 0;
  // Above version 27 a full safe area is taken to mean that there is no notch; up to 27 the helper
  // is asked, and its yes counts as a fixed 60 pixels. An absent answer counts as no notch.
  if (*version > 27) return 0;
  auto notch = bridge.CallStaticBool("com.morvane.notchscreenfit.NotchScreenHelper", "hasNotch");
  return notch.value_or(false) ? 60.f : 0.f;
}

// Walks the weights, subtracting each from a draw below their sum, until the draw goes negative.
// With {1, 3, 6} the sum is 10: a draw of 0 gives index 0, 1 to 3 give index 1, and 4 to 9 give
// index 2. A zero weight is thus not chosen ahead of a later positive one. An empty list gives -1,
// which callers must test for.
int GameUtil::WeightedRandomIndex(const std::vector<int>& weights) {
  if (weights.empty()) return -1;
  int sum = 0;
  for (int w : weights) sum += w;
  int r = engine::Engine::Current().random().Range(0, sum);
  for (size_t i = 0; i < weights.size(); ++i) {
    r -= weights[i];
    if (r < 0) return static_cast<int>(i);
  }
  // Reached only when no weight takes the draw below zero, as when all weights are zero.
  return static_cast<int>(weights.size()) - 1;
}

std::string GameUtil::EscapeForMail(const std::string& text) {
  // Form escaping ("+" for a blank), then the mail client's "%20".
  std::string out;
  // Works byte by byte, so a UTF-8 "é" becomes "%c3%a9" and a line feed "%0a". The unsigned type
  // matters: std::isalnum is undefined for negative values, which a plain char may hold.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*' || c == '!' || c == '(' ||
        c == ')')
      out += static_cast<char>(c);
    else if (c == ' ')
      out += "%20";
    else
      out += fmt::format("%{:02x}", c);
  }
  return out;
}

void GameUtil::SetInputBlocked(bool blocked) {
  engine::Engine::Current().eventSystem().SetInputBlocked(blocked);
}

std::string GameUtil::AppVersion() {
  return GAME_VERSION;
}

// Builds a mailto link whose subject and body are escaped separately, so that an "&" or a line
// break in them cannot cut the link's query short. The Android version reads 0 when the bridge has
// no answer.
void GameUtil::SendFeedbackMail() {
  const GameData* data = SaveManager::Instance().Data.get();
  if (!data) return;
  const AndroidBridge& bridge = AndroidBridge::Instance();
  int android_version =
      bridge.CallStaticInt("com.Gradle.AndroidUtil", "GetAndroidVersion").value_or(0);
  const MonetisationLink& monetisation = MonetisationLink::Get();
  const std::string gameName = monetisation.GameName();
  std::string subject = EscapeForMail("Question from " + gameName);
  std::string body = "\n\n\n------------------------------------\n";
  body += "AppName:" + gameName + "\n";
  // The line is left out altogether while the save holds no identifier.
  if (!data->ADID.empty()) body += "AdID:" + data->ADID + "\n";
  body += fmt::format("SPID:{}-{}\n", TimeFormat::DaysSinceRegister(), data->PlayGameTimes);
  body += "Version:" + AppVersion() + "\n";
  body += fmt::format("Model:{}({})\n---------------------------", bridge.device().model,
                      android_version);
  bool opened = engine::Engine::Current().platform().OpenUrl(
      "mailto:" + monetisation.FeedbackAddress() + "?subject=" + subject +
      "&body=" + EscapeForMail(body));
  // The address and the body (with the advertising id) stay out of the log.
  if (!opened) LogUtil::Error("GameUtil: the feedback mail could not be opened");
}

namespace {

// Places both parts around x = 0 so that together they are centred. With an icon 40 wide, a text
// of 100 and a gap of 10, half is 75: the icon goes to 20 - 75 = -55 and the text to 75 - 50 = 25,
// so with centred pivots they span -75 to -35 and -25 to 75. A hidden part counts as zero wide,
// which centres the other one alone.
engine::Task LayoutAfterDraw(engine::Weak<engine::GameObject> iconObject,
                             engine::Weak<engine::Text> text, float gap) {
  co_await engine::EndOfFrame{};
  // Either object may have been destroyed while the task waited for the end of the frame.
  if (!iconObject || !text) co_return;
  engine::RectTransform* icon = &iconObject->transform();
  bool iconShown = iconObject->activeSelf();
  bool textShown = text->gameObject().activeSelf();
  if (!iconShown || !textShown) gap = 0;
  float w1 = iconShown ? icon->rect().width * icon->localScale().x : 0;
  float w2 = textShown ? std::min(text->preferredWidth(), text->transform().rect().width) : 0;
  float half = (w1 + w2 + gap) / 2;
  icon->SetLocalPosition({w1 / 2 - half, icon->localPosition().y});
  engine::RectTransform& textRect = text->transform();
  textRect.SetLocalPosition({half - w2 / 2, textRect.localPosition().y});
}

}  // namespace

void GameUtil::LayoutIconAndText(engine::RectTransform& icon, engine::Text& text, float gap) {
  // The references become weak handles here because the task outlives this call.
  engine::Engine::Current().tasks().Start(LayoutAfterDraw(&icon.gameObject(), &text, gap),
                                          &text.gameObject(), "icon and text layout");
}

const UserGroup_Record* GameUtil::GetUserGroup() {
  const GameData* data = SaveManager::Instance().Data.get();
  if (data && !data->GroupId.empty())
    if (const auto* row = MainController::GetConfigRow<UserGroup_Record>(data->GroupId)) return row;
  // Also reached when the player has a GroupId that the table does not know.
  auto rows = MainController::GetConfigRows<UserGroup_Record>();
  return rows && !rows->empty() ? rows->front() : nullptr;
}

const engine::Sprite* GameUtil::GetPayoutIcon() {
  return ResLoader::Instance().GetSprite(GameConst::AtlasCashOutCard,
                                         "Icon_" + LanguageManager::Instance().GetPayoutName());
}

const engine::Sprite* GameUtil::GetRewardSprite(RewardType rewardType) {
  ResLoader& res = ResLoader::Instance();
  // Handled before the atlas choice because this picture's name depends on the payout method and
  // not on the enumerator.
  if (rewardType == RewardType::CashCard)
    return res.GetSprite(GameConst::AtlasCashOutCard,
                         "reward_paypal_" + LanguageManager::Instance().GetPayoutName());
  const char* atlas = GameConst::AtlasCommon;
  if (rewardType == RewardType::Gem)
    atlas = GameConst::AtlasCashOut;
  else if (IsPrizeType(rewardType))
    atlas = GameConst::AtlasGiveawaysReward;
  return res.GetSprite(atlas, "reward_" + std::string(EnumName(rewardType)));
}

std::string GameUtil::GetRewardName(RewardType rewardType) {
  if (rewardType == RewardType::CashCard)
    return MainController::GetText(LanguageEnum::reward_name_CashFragment,
                                   {MoneyFormat::FormatCash(20000, true)});
  // The text key is built at run time, so renaming an enumerator changes which text is looked up
  // without a compile error.
  return MainController::GetTextByName("reward_name_" + std::string(EnumName(rewardType)));
}

std::string GameUtil::FormatRewardNum(RewardType rewardType, int num) {
  switch (rewardType) {
    case RewardType::Gold:
      return MoneyFormat::FormatThousands(num);
    case RewardType::Cash:
      return MoneyFormat::FormatCash(num);
    case RewardType::Amazon:
      return MoneyFormat::FormatAmazon(num);
    default:
      return std::to_string(num);
  }
}

bool GameUtil::IsRewardAllowed(RewardType reward) {
  if (MainController::IsPackB()) return true;
  // Giveaways is listed beside the prize types because OpenRewardWindow turns it into one of them.
  bool cashLike = reward == RewardType::Cash || reward == RewardType::Amazon ||
                  reward == RewardType::Giveaways || reward == RewardType::Gem ||
                  IsPrizeType(reward);
  return !cashLike;
}

namespace {

// Both ends are included: Range leaves out its upper bound, hence the + 1, and 5 to 7 becomes
// Range(5, 8). A reversed pair gives the minimum.
int RandomRewardInRange(int min, int max) {
  if (max < min) return min;
  return engine::Engine::Current().random().Range(min, max + 1);
}

// The first tier whose ceiling the balance does not pass (a negative ceiling has none); -1 when
// every ceiling is passed.
int RewardTierFor(const std::vector<int>& ceilings, int balance) {
  // With ceilings {100, 500, -1} a balance of 100 gives tier 0, 101 gives tier 1 and 900 gives
  // tier 2; without the -1, 900 gives no tier. The first match wins, so ceilings must rise and a
  // negative one hides all tiers after it.
  for (size_t i = 0; i < ceilings.size(); ++i)
    if (ceilings[i] < 0 || ceilings[i] >= balance) return static_cast<int>(i);
  return -1;
}

// The six columns are parallel lists indexed by tier. Their lengths come from table data and
// operator[] does not check bounds, so this must pass before RandomRewardNum reads them.
bool TierIsComplete(const DrawRewardBase_Record& row, size_t tier) {
  for (const std::vector<int>* column : {&row.Weight1(), &row.Weight2(), &row.MinNum1(),
                                         &row.MinNum2(), &row.MaxNum1(), &row.MaxNum2()})
    if (column->size() <= tier) return false;
  return true;
}

}  // namespace

// Draws in two stages: the balance picks the tier, then the tier's two weights pick one of two
// amount ranges, and the amount is drawn evenly from that range. The string serves both as
// enumerator name and as row key, so it must be valid as both.
int GameUtil::RandomRewardNum(const std::string& rewardType) {
  std::optional<RewardType> type = ParseEnumName<RewardType>(rewardType);
  const auto* row = MainController::GetConfigRow<DrawRewardBase_Record>(rewardType);
  if (!type || !row) {
    LogUtil::Error("GameUtil: no DrawRewardBase row for the reward type " + rewardType);
    return 0;
  }
  int tier = RewardTierFor(row->RandomConditionValue(), SaveManager::Instance().GetBalance(*type));
  // A balance above every ceiling is a normal outcome, so it gives 0 without an error in the log.
  if (tier < 0) return 0;
  size_t i = static_cast<size_t>(tier);
  if (!TierIsComplete(*row, i)) {
    LogUtil::Error(fmt::format("GameUtil: the DrawRewardBase row {} has no tier {} in every column",
                               rewardType, tier));
    return 0;
  }
  int weight1 = row->Weight1()[i];
  // One draw decides the range: with weights 30 and 70, 0 to 29 take the first range and 30 to 99
  // the second.
  int r = engine::Engine::Current().random().Range(0, weight1 + row->Weight2()[i]);
  int amount = r < weight1 ? RandomRewardInRange(row->MinNum1()[i], row->MaxNum1()[i])
                           : RandomRewardInRange(row->MinNum2()[i], row->MaxNum2()[i]);
  // Integer division drops the last digit: 137 becomes 130, and anything below 10 becomes 0.
  if (*type == RewardType::Gold) amount = amount / 10 * 10;
  return amount;
}

// The weights and the multipliers are parallel lists: the index drawn from one is used in the
// other.
int GameUtil::RandomMultiplicityRate(const std::string& rewardType) {
  const auto* row = MainController::GetConfigRow<MultiplicityRewardCommon_Record>(rewardType);
  if (!row || row->RandomRate().empty()) {
    LogUtil::Error("GameUtil: no multipliers in MultiplicityRewardCommon for " + rewardType);
    return 1;
  }
  int index = WeightedRandomIndex(row->RandomWeight());
  // Catches an empty weight list (-1) and a draw past the last multiplier. Too few weights pass
  // unnoticed, and the surplus multipliers are then not drawn.
  if (index < 0 || static_cast<size_t>(index) >= row->RandomRate().size()) {
    LogUtil::Error("GameUtil: the multipliers and their weights differ in length for " +
                   rewardType);
    return row->RandomRate().front();
  }
  return row->RandomRate()[static_cast<size_t>(index)];
}

RewardType GameUtil::RandomGiveawaysPrize() {
  std::vector<RewardType> open;
  std::vector<RewardType> all;
  const SaveManager& save = SaveManager::Instance();
  if (auto rows = MainController::GetConfigRows<GiveawaysCommon_Record>()) {
    for (const GiveawaysCommon_Record* row : *rows) {
      std::optional<RewardType> prize = ParseEnumName<RewardType>(row->Name());
      // Rows whose name is no reward type, or a type that is not a prize, are passed over.
      if (!prize || !IsPrizeType(*prize)) continue;
      all.push_back(*prize);
      // A balance equal to the limit already closes the prize: 5 of 5 is out, 4 of 5 is still in.
      if (save.GetBalance(*prize) < row->Limit()) open.push_back(*prize);
    }
  }
  // Open prizes have equal chances. The cash card is the answer when the table yields no usable
  // prize at all.
  if (!open.empty())
    return open[static_cast<size_t>(
        engine::Engine::Current().random().Range(0, static_cast<int>(open.size())))];
  // Every prize at its limit: the draw still gives something, the first row's prize.
  return all.empty() ? RewardType::CashCard : all.front();
}

namespace {

// The argument travels as std::any, which gives its content back only to a cast naming exactly the
// stored type, so each window name must stay paired with its own argument struct.
void OpenClaimPopup(const char* window, std::any args, bool delay) {
  UIManager::Instance().OpenWindow(window, std::move(args), nullptr, delay);
}

// A positive rate is passed on with the caller's list. Otherwise both are replaced together, from
// the same "Gold" row, so that the drawn multiplier is one of those listed. Without that row the
// result is a rate of 1 and an empty list.
MultiplicityRewardArgs GoldReelArgs(int rewardNum, RewardSource openBy, int rate,
                                    const std::vector<int>& rates) {
  MultiplicityRewardArgs args{openBy, RewardType::Gold, rewardNum, rate, rates};
  if (rate > 0) return args;
  args.Rate = GameUtil::RandomMultiplicityRate("Gold");
  const auto* row = MainController::GetConfigRow<MultiplicityRewardCommon_Record>("Gold");
  args.Rates = row ? row->RandomRate() : std::vector<int>{};
  return args;
}

}  // namespace

// The meaning of `rate` depends on the type: a multiplier for coins, only its sign for keys, and
// ignored for the rest.
void GameUtil::OpenRewardWindow(RewardType rewardType, int rewardNum, RewardSource openBy, int rate,
                                const std::vector<int>& rates, bool delay) {
  switch (rewardType) {
    case RewardType::Gold:
      OpenClaimPopup("UI_MultiplicityReward", GoldReelArgs(rewardNum, openBy, rate, rates), delay);
      return;
    case RewardType::Cash:
    case RewardType::Amazon:
      OpenClaimPopup("UI_GetCash", GetCashArgs{rewardType, rewardNum, openBy, false}, delay);
      return;
    case RewardType::Key:
      OpenClaimPopup("UI_GetKey", GetKeyArgs{openBy, rewardNum, rate < 0}, delay);
      return;
    // The prize is drawn now, before the popup opens, while the amount stays as the caller gave
    // it.
    case RewardType::Giveaways:
      OpenClaimPopup("UI_GetReward", GetRewardArgs{RandomGiveawaysPrize(), rewardNum, openBy},
                     delay);
      return;
    default:
      if (IsPrizeType(rewardType))
        OpenClaimPopup("UI_GetReward", GetRewardArgs{rewardType, rewardNum, openBy}, delay);
  }
}
