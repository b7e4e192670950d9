/*
 * Writes the counters to JSON and reads them back through one shared field list, so both
 * directions cover the same members.
 */
#include "monetisation/AFEventInfo.h"

#include <fmt/format.h>

#include "core/runtime/LogUtil.h"
#include "core/save/RecordFields.h"
#include "engine/base/JsonReader.h"

using Json = nlohmann::ordered_json;

namespace {

// Calls visit(name, field) for every stored field, in declaration order.
template <class Info, class Visitor>
void ForEachInfoField(Info& info, Visitor&& visit) {
  // The strings are the stored keys. Renaming one makes values saved under the old name
  // unreadable, and the field falls back to its default; a new field is stored only once it is
  // listed here.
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

}  // namespace

AFEventInfo AFEventInfo::CreateNew(const DateTime& now) {
  AFEventInfo info;
  info.LastLoginTime = now;
  info.LoginCount = 1;
  return info;
}

Json AFEventInfo::ToJson() const {
  Json out = Json::object();
  // ordered_json keeps insertion order, so the list above also sets the order of the output.
  ForEachInfoField(*this, [&out](const char* name, const auto& field) {
    out.emplace(name, record_fields::ToJsonValue(field));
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
  ForEachInfoField(info, [&json](const char* name, auto& field) {
    auto it = json.find(name);
    // An absent member is skipped silently and an empty result from ReadValue means success. For
    // {"LTV": 1.5}, LTV becomes 1.5 and LoginCount stays 1.
    if (it == json.end() || record_fields::ReadValue(*it, field).empty()) return;
    LogUtil::Error(fmt::format("AFEventInfo: member {} cannot be read ({}); the default is kept",
                               name, engine::JsonReader::Excerpt(*it)));
  });
  return info;
}
