/*
 * Converts one order to and from JSON. Both directions walk the same field list, so names and
 * order cannot drift apart between writing and reading. Reading is strict about missing or
 * unreadable fields, which reject the order, but lenient about an unknown state number, which
 * becomes None.
 */
#include "cashout/CashOutTaskData.h"

#include <fmt/format.h>

#include "core/runtime/LogUtil.h"
#include "core/save/RecordFields.h"
#include "engine/base/JsonReader.h"

using Json = nlohmann::ordered_json;

namespace {

// Calls visit(name, field) for every stored field, in the order they are written.
template <class Task, class Visitor>
void ForEachOrderField(Task& task, Visitor&& visit) {
  // A field added here is written and read at once, but a stored order without it is then refused,
  // because FromJson treats a missing member as unreadable.
  visit("Index", task.Index);
  visit("DeleteCash", task.DeleteCash);
  visit("State", task.State);
  visit("PreState", task.PreState);
  visit("AdNum", task.AdNum);
  visit("TaskIndex", task.TaskIndex);
  visit("EndTime", task.EndTime);
}

// Relies on None being the lowest state and NeedGem the highest; a state added beyond them counts
// as unknown until these bounds move.
bool IsKnownState(int state) {
  return state >= static_cast<int>(CashOutTaskState::None) &&
         state <= static_cast<int>(CashOutTaskState::NeedGem);
}

}  // namespace

Json CashOutTaskData::ToJson() const {
  Json out = Json::object();
  ForEachOrderField(*this, [&out](const char* name, const auto& field) {
    out.emplace(name, record_fields::ToJsonValue(field));
  });
  return out;
}

std::optional<CashOutTaskData> CashOutTaskData::FromJson(const Json& json) {
  if (!json.is_object()) {
    LogUtil::Error("CashOutTask: a stored order is not a JSON object but " +
                   engine::JsonReader::Excerpt(json));
    return std::nullopt;
  }
  CashOutTaskData task;
  bool readable = true;
  ForEachOrderField(task, [&json, &readable](const char* name, auto& field) {
    auto it = json.find(name);
    std::string problem = it == json.end() ? "is missing" : record_fields::ReadValue(*it, field);
    if (problem.empty()) return;
    // Reading goes on after a bad field, so one pass logs every problem of the order.
    readable = false;
    LogUtil::Error(fmt::format("CashOutTask: order member {} {}", name, problem));
  });
  if (!readable) return std::nullopt;
  if (!IsKnownState(task.State)) {
    LogUtil::Error(fmt::format("CashOutTask: order {} has the unknown state {}; it waits again",
                               task.Index, task.State));
    task.SetState(CashOutTaskState::None);
  }
  return task;
}
