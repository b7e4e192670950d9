/*
 * Turns a daily task into JSON and back. Both directions walk the same list of names and fields,
 * so what one writes the other looks for under the same name. Reading is all or nothing: one bad
 * member rejects the whole task.
 */
#include "rewards/DailyTaskItemData.h"

#include <fmt/format.h>

#include "core/runtime/LogUtil.h"
#include "core/save/RecordFields.h"
#include "engine/base/JsonReader.h"

using Json = nlohmann::ordered_json;

namespace {

// Calls visit(name, field) for every stored field, in the order they are written.
template <class Item, class Visitor>
void ForEachTaskField(Item& item, Visitor&& visit) {
  visit("CfgId", item.CfgId);
  visit("Progress", item.Progress);
  visit("Received", item.Received);
  visit("Type", item.Type);
  visit("Condition", item.Condition);
}

}  // namespace

Json DailyTaskItemData::ToJson() const {
  Json out = Json::object();
  ForEachTaskField(*this, [&out](const char* name, const auto& field) {
    out.emplace(name, record_fields::ToJsonValue(field));
  });
  return out;
}

std::optional<DailyTaskItemData> DailyTaskItemData::FromJson(const Json& json) {
  if (!json.is_object()) {
    LogUtil::Error("DailyTask: a stored task is not a JSON object but " +
                   engine::JsonReader::Excerpt(json));
    return std::nullopt;
  }
  DailyTaskItemData item;
  bool readable = true;
  // The walk goes on after a bad member, so a single read logs every problem. The flag remembers
  // that there was one, and the half-filled item is then dropped.
  ForEachTaskField(item, [&json, &readable](const char* name, auto& field) {
    auto it = json.find(name);
    std::string problem = it == json.end() ? "is missing" : record_fields::ReadValue(*it, field);
    if (problem.empty()) return;
    readable = false;
    LogUtil::Error(fmt::format("DailyTask: task member {} {}", name, problem));
  });
  if (!readable) return std::nullopt;
  return item;
}
