#include "monetisation/AFEventInfo.h"

#include <fmt/format.h>

#include <limits>
#include <string>

#include "core/runtime/InvariantDateTime.h"
#include "core/runtime/LogUtil.h"
#include "engine/base/JsonReader.h"

using Json = nlohmann::ordered_json;

namespace {

// Calls visit(name, field) for every stored field, in declaration order.
template <class Info, class Visitor>
void ForEachField(Info& info, Visitor&& visit) {
  visit("AdImpCount", info.AdImpCount);
  visit("AdClickCount", info.AdClickCount);
  visit("RVRewardCount", info.RVRewardCount);
  visit("IVRewardCount", info.IVRewardCount);
  visit("LTV", info.LTV);
  visit("RVRewardMax", info.RVRewardMax);
  visit("IVRewardMax", info.IVRewardMax);
  visit("LastLoginTime", info.LastLoginTime);
  visit("LoginCount", info.LoginCount);
  visit("HasReg", info.HasReg);
}

Json ToJsonValue(int value) {
  return value;
}
Json ToJsonValue(double value) {
  return value;
}
Json ToJsonValue(bool value) {
  return value;
}
Json ToJsonValue(const engine::DateTime& value) {
  return InvariantDateTime::Format(value);
}

// Each reader leaves the field untouched when the value cannot be taken.
bool ReadValue(const Json& j, int& out) {
  if (!j.is_number_integer()) return false;
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(j.get<uint64_t>());
    return true;
  }
  const int64_t value = j.get<int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(value);
  return true;
}

bool ReadValue(const Json& j, double& out) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  return true;
}

bool ReadValue(const Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

bool ReadValue(const Json& j, engine::DateTime& out) {
  auto time =
      j.is_string() ? InvariantDateTime::Parse(j.get_ref<const std::string&>()) : std::nullopt;
  if (!time) return false;
  out = *time;
  return true;
}

}  // namespace

AFEventInfo AFEventInfo::CreateNew(const DateTime& now) {
  AFEventInfo info;
  info.LastLoginTime = now;
  info.LoginCount = 1;
  return info;
}

Json AFEventInfo::ToJson() const {
  Json out = Json::object();
  ForEachField(*this, [&out](const char* name, const auto& field) {
    out.emplace(name, ToJsonValue(field));
  });
  return out;
}

std::optional<AFEventInfo> AFEventInfo::FromJson(const Json& json) {
  if (!json.is_object()) {
    LogUtil::Error("AFEventInfo: the stored counters are not a JSON object but " +
                   engine::JsonReader::Excerpt(json));
    return std::nullopt;
  }
  AFEventInfo info;
  ForEachField(info, [&json](const char* name, auto& field) {
    auto it = json.find(name);
    if (it == json.end() || ReadValue(*it, field)) return;
    LogUtil::Error(fmt::format("AFEventInfo: member {} cannot be read ({}); the default is kept",
                               name, engine::JsonReader::Excerpt(*it)));
  });
  return info;
}
