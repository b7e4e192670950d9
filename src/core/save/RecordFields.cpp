/*
 * Converts single fields of a stored record to JSON and back, one overload per C++ type, so a
 * caller picks the conversion by the type of its field. Each reader checks the JSON type before it
 * takes the value and writes to its out parameter last, which is why a failed read leaves the
 * field as it was.
 */
#include "core/save/RecordFields.h"

#include <cstdint>
#include <limits>

#include "core/runtime/InvariantDateTime.h"

using Json = nlohmann::ordered_json;

namespace record_fields {

Json ToJsonValue(int value) {
  return value;
}
Json ToJsonValue(double value) {
  return value;
}
Json ToJsonValue(bool value) {
  return value;
}
Json ToJsonValue(const std::string& value) {
  return value;
}
Json ToJsonValue(const engine::DateTime& value) {
  return InvariantDateTime::Format(value);
}

std::string ReadValue(const Json& j, int& out) {
  if (!j.is_number_integer()) return "has the wrong type (a whole number is expected)";
  // The JSON library keeps signed and unsigned integers apart, and each is compared in its own
  // 64-bit type. 3000000000 is therefore answered as out of range instead of wrapping to a
  // negative int.
  bool in_range = j.is_number_unsigned()
                      ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                      : j.get<int64_t>() >= std::numeric_limits<int>::min() &&
                            j.get<int64_t>() <= std::numeric_limits<int>::max();
  if (!in_range) return "is out of range";
  out = j.is_number_unsigned() ? static_cast<int>(j.get<uint64_t>())
                               : static_cast<int>(j.get<int64_t>());
  return "";
}

std::string ReadValue(const Json& j, double& out) {
  if (!j.is_number()) return "has the wrong type (a number is expected)";
  out = j.get<double>();
  return "";
}

std::string ReadValue(const Json& j, bool& out) {
  if (!j.is_boolean()) return "has the wrong type (true or false is expected)";
  out = j.get<bool>();
  return "";
}

std::string ReadValue(const Json& j, std::string& out) {
  if (!j.is_string()) return "has the wrong type (a string is expected)";
  out = j.get<std::string>();
  return "";
}

std::string ReadValue(const Json& j, engine::DateTime& out) {
  // The string test comes first because get_ref throws on a value of another type.
  auto time =
      j.is_string() ? InvariantDateTime::Parse(j.get_ref<const std::string&>()) : std::nullopt;
  if (!time) return "is not a date-time of the form MM/dd/yyyy HH:mm:ss";
  out = *time;
  return "";
}

}  // namespace record_fields
