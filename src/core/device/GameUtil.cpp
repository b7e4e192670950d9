#include "core/device/GameUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/controller/MonetisationLink.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/UserGroup_Record.h"
#include "core/text/LanguageManager.h"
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
  if (safe_height < screen) return screen - safe_height;
  const AndroidBridge& bridge = AndroidBridge::Instance();
  auto version = bridge.CallStaticInt("com.pqv.bridgekit.Util", "GetAndroidVersion");
  if (!version) return 0;
  if (*version > 27) return 0;
  auto notch = bridge.CallStaticBool("com.morvane.notchscreenfit.NotchScreenHelper", "hasNotch");
  return notch.value_or(false) ? 60.f : 0.f;
}

int GameUtil::WeightedRandomIndex(const std::vector<int>& weights) {
  if (weights.empty()) return -1;
  int sum = 0;
  for (int w : weights) sum += w;
  int r = engine::Engine::Current().random().Range(0, sum);
  for (size_t i = 0; i < weights.size(); ++i) {
    r -= weights[i];
    if (r < 0) return static_cast<int>(i);
  }
  return static_cast<int>(weights.size()) - 1;
}

std::string GameUtil::EscapeForMail(const std::string& text) {
  // Form escaping ("+" for a blank), then the mail client's "%20".
  std::string out;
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

engine::Task LayoutAfterDraw(engine::Weak<engine::GameObject> iconObject,
                             engine::Weak<engine::Text> text, float gap) {
  co_await engine::EndOfFrame{};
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
  engine::Engine::Current().tasks().Start(LayoutAfterDraw(&icon.gameObject(), &text, gap),
                                          &text.gameObject(), "icon and text layout");
}

const UserGroup_Record* GameUtil::GetUserGroup() {
  const GameData* data = SaveManager::Instance().Data.get();
  if (data && !data->GroupId.empty())
    if (const auto* row = MainController::GetConfigRow<UserGroup_Record>(data->GroupId)) return row;
  auto rows = MainController::GetConfigRows<UserGroup_Record>();
  return rows && !rows->empty() ? rows->front() : nullptr;
}

const engine::Sprite* GameUtil::GetPayoutIcon() {
  return ResLoader::Instance().GetSprite(GameConst::AtlasCashOutCard,
                                         "Icon_" + LanguageManager::Instance().GetPayoutName());
}

const engine::Sprite* GameUtil::GetRewardSprite(RewardType rewardType) {
  ResLoader& res = ResLoader::Instance();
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
