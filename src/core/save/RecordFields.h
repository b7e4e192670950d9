#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/DateTime.h"

// The JSON form of the fields of a stored record: numbers, true/false and texts as themselves,
// date-times as "MM/dd/yyyy HH:mm:ss".
namespace record_fields {

nlohmann::ordered_json ToJsonValue(int value);
nlohmann::ordered_json ToJsonValue(double value);
nlohmann::ordered_json ToJsonValue(bool value);
nlohmann::ordered_json ToJsonValue(const std::string& value);
nlohmann::ordered_json ToJsonValue(const engine::DateTime& value);

// Each reader leaves the field untouched and answers what is wrong with the JSON value when it
// cannot be taken; an empty answer means the field was read.
std::string ReadValue(const nlohmann::ordered_json& j, int& out);
std::string ReadValue(const nlohmann::ordered_json& j, double& out);
std::string ReadValue(const nlohmann::ordered_json& j, bool& out);
std::string ReadValue(const nlohmann::ordered_json& j, std::string& out);
std::string ReadValue(const nlohmann::ordered_json& j, engine::DateTime& out);

}  // namespace record_fields
