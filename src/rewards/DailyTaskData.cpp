/*
 * Converts the daily task record to and from JSON, leaving each task to its own type. Reading
 * checks the parts in turn and logs what is wrong, so a caller gets either a record with a valid
 * end time or nothing.
 */
#include "rewards/DailyTaskData.h"

#include "core/runtime/LogUtil.h"
#include "core/save/RecordFields.h"
#include "engine/base/JsonReader.h"

using Json = nlohmann::ordered_json;

Json DailyTaskData::ToJson() const {
  Json tasks = Json::array();
  for (const DailyTaskItemData& task : Tasks) tasks.push_back(task.ToJson());
  Json out = Json::object();
  out.emplace("Tasks", std::move(tasks));
  out.emplace("EndTime", record_fields::ToJsonValue(EndTime));
  return out;
}

std::optional<DailyTaskData> DailyTaskData::FromJson(const Json& json) {
  if (!json.is_object()) {
    LogUtil::Error("DailyTask: the stored record is not a JSON object but " +
                   engine::JsonReader::Excerpt(json));
    return std::nullopt;
  }
  DailyTaskData data;
  auto end = json.find("EndTime");
  // ReadValue returns an error text; an empty one means the value was read.
  if (end == json.end() || !record_fields::ReadValue(*end, data.EndTime).empty()) {
    LogUtil::Error("DailyTask: the stored record has no readable EndTime");
    return std::nullopt;
  }
  auto tasks = json.find("Tasks");
  // A missing list rejects the whole record, whereas an empty list is accepted.
  if (tasks == json.end() || !tasks->is_array()) {
    LogUtil::Error("DailyTask: the stored record has no task list");
    return std::nullopt;
  }
  // The remaining tasks keep their order: three stored with one unreadable gives two.
  for (const Json& task : *tasks)
    if (auto item = DailyTaskItemData::FromJson(task)) data.Tasks.push_back(std::move(*item));
  return data;
}
