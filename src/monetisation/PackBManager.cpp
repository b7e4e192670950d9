/*
 * Settles whether this run is pack B from a test override, a stored switch and an answer frozen in
 * memory. StartMainSet launches a task that asks the remote switch, and a "true" reaches
 * TurnOnPackB, which stores it. FinishSet copies the current answer into memory, and from then on
 * the stored value no longer matters to this run. Nobody waits for the request, so an answer
 * before the freeze counts now and one after it counts from the next start.
 */
#include "monetisation/PackBManager.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/device/GameUtil.h"
#include "core/save/PrefsUtil.h"
#include "core/text/FormatPlaceholders.h"
#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "monetisation/GameSet.h"
#include "monetisation/PushManager.h"
#include "monetisation/SdkConfig.h"
#include "monetisation/StaManager.h"
#include "sdk/HttpClient.h"
#include "sdk/SdkServices.h"

namespace {

// HTTP statuses from here on are errors, as a browser's download reports them.
constexpr long kFirstErrorStatus = 400;

}  // namespace

bool PackBManager::IsPackB() const {
  // Test mode is asked first, so the panel's flag changes the answer even after the freeze.
  if (GameSet::IsTestMode()) return GameSet::IsABTestMode();
  if (isSetOver) return isPackB;
  return PrefsUtil::GetBool(kPackBKey, false);
}

bool PackBManager::HasRealSet() const {
  return PrefsUtil::GetBool(kRealSetKey, false);
}

void PackBManager::SetHasRealSet(bool) {
  PrefsUtil::SetBool(kRealSetKey, true);
}

void PackBManager::StartMainSet() {
  engine::Engine::Current().tasks().Start(MainSetPackBAsync(), nullptr, "pack-B remote switch");
}

void PackBManager::TurnOnPackB() {
  if (IsPackB()) return;
  PrefsUtil::SetBool(kPackBKey, true);
  engine::Log::Info("PackB: switch stored as on");
  StaManager::Instance().SendPackB();
  // Init asks IsPackB itself. In a run already frozen as A it therefore sets nothing up, although
  // the switch is now stored as on.
  PushManager::Instance().Init(SdkConfig::Instance().basic.oneSignalAppID);
}

void PackBManager::FinishSet() {
  // Cleared first, so that IsPackB reads the stored switch instead of handing back an earlier
  // frozen answer.
  isSetOver = false;
  isPackB = IsPackB();
  isSetOver = true;
  engine::Log::Info("PackB: this run is pack {}", isPackB ? "B" : "A");
  // Test runs are left out of the report, since their answer comes from the panel.
  if (isPackB && !GameSet::IsTestMode()) StaManager::Instance().SendPackB();
}

std::string PackBManager::RemoteSwitchUrl() {
  std::string pattern = SdkServices::Current().settings().remoteSwitch.url;
  const SdkConfig::Basic& basic = SdkConfig::Instance().basic;
  if (pattern.empty()) pattern = basic.abTestServer;
  if (pattern.empty()) return "";
  // Escaping keeps a character such as & inside its value; unescaped, it would begin a new query
  // parameter.
  return FormatPlaceholders(pattern, {HttpClient::EscapeQueryValue(basic.bIName),
                                      HttpClient::EscapeQueryValue(GameUtil::AppVersion()),
                                      HttpClient::EscapeQueryValue(basic.platform)});
}

std::optional<bool> PackBManager::ReadRemoteSwitch(std::string_view body, std::string& problem) {
  auto root = engine::JsonReader::Parse<nlohmann::json>(body, problem);
  if (!root) {
    problem = "the answer is no JSON: " + problem;
    return std::nullopt;
  }
  if (!root->is_object() || !root->contains("data")) {
    problem = "the answer has no \"data\"";
    return std::nullopt;
  }
  // Reading a missing member of a const JSON object is undefined, so the checks for "data" above
  // and for "status" below must come before each read.
  const nlohmann::json& data = (*root)["data"];
  if (!data.is_object() || !data.contains("status")) {
    problem = "the answer has no \"data\".\"status\"";
    return std::nullopt;
  }
  const nlohmann::json& status = data["status"];
  // Only a JSON true means on. A status of 1 or "true" counts as off and sets no problem.
  return status.is_boolean() && status.get<bool>();
}

engine::Task PackBManager::MainSetPackBAsync() {
  // The answer can only turn the switch on, so a run that is already pack B has nothing to learn
  // from it.
  if (Instance().IsPackB()) {
    engine::Log::Info("PackB: already on; the remote switch is not asked");
    co_return;
  }
  HttpRequest request;
  request.url = RemoteSwitchUrl();
  if (request.url.empty()) {
    engine::Log::Warning("PackB: no remote switch address is configured");
    co_return;
  }
  engine::Log::Info("PackB: asking the remote switch at {}", request.url);
  request.timeoutSeconds = SdkServices::Current().settings().remoteSwitch.timeoutSeconds;
  request.maxBodyBytes = kRemoteSwitchMaxBytes;

  // Shared by the task and the response callback, so the answer has a place to land whichever of
  // the two ends first.
  auto answer = std::make_shared<std::optional<HttpResponse>>();
  SdkServices::Current().http().Send(
      std::move(request), [answer](const HttpResponse& response) { *answer = response; });
  // Named, not a temporary: gcc 12 destroys a temporary awaitable of this co_await twice (its
  // capturing condition is freed twice), even now that Until hands the scheduler a copy.
  engine::Until answered{[answer] { return answer->has_value(); }};
  co_await answered;

  // The wait above ends only when a value is there, so both dereferences hold: the shared pointer,
  // then the optional.
  const HttpResponse& response = **answer;
  if (!response.ok) {
    engine::Log::Warning("PackB: remote switch request failed: {}", response.error);
    co_return;
  }
  // The status is tested apart from `ok`: 404 stops here, while 200 goes on to the parser.
  if (response.status >= kFirstErrorStatus) {
    engine::Log::Warning("PackB: remote switch answered with HTTP status {}", response.status);
    co_return;
  }
  std::string problem;
  std::optional<bool> on = ReadRemoteSwitch(response.body, problem);
  if (!on) {
    engine::Log::Warning("PackB: remote switch answer not used: {}", problem);
    co_return;
  }
  engine::Log::Info("PackB: remote switch says {}", *on ? "on" : "off");
  // An "off" is only logged; a switch stored as on earlier is not cleared.
  if (*on) Instance().TurnOnPackB();
}
