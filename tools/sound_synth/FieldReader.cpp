/*
 * Looks up fields of a JSON object and checks their kind and range, adding each problem to an
 * error list shared by all readers derived from one root. Field and Element hand out child readers
 * with a longer path, so a message names the exact place. After an error the typed getters still
 * return a fallback or an empty optional, so a caller learns from the error list, not from the
 * values, whether the input was good. A reader only points at its JSON and its list, so both must
 * outlive it.
 */
#include "FieldReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace sound_synth {

namespace {

// Readers keep a pointer to their value, so the null used for missing fields is static and its
// address stays valid.
const nlohmann::json& Null() {
  static const nlohmann::json null_value;
  return null_value;
}

}  // namespace

FieldReader::FieldReader(const nlohmann::json& value, std::string path,
                         std::vector<std::string>* errors)
    : value_(&value), path_(std::move(path)), errors_(errors) {}

// A field set to null counts as present, so the typed getters report it as the wrong kind instead
// of using the fallback.
bool FieldReader::Has(std::string_view key) const {
  return value_->is_object() && value_->contains(key);
}

FieldReader FieldReader::Field(std::string_view key) const {
  const nlohmann::json& child = Has(key) ? (*value_)[std::string(key)] : Null();
  return FieldReader(child, FieldPath(key), errors_);
}

FieldReader FieldReader::Element(size_t index) const {
  // The const operator[] does not check its index, so the bounds are tested first.
  const nlohmann::json& child =
      value_->is_array() && index < value_->size() ? (*value_)[index] : Null();
  return FieldReader(child, fmt::format("{}[{}]", path_, index), errors_);
}

bool FieldReader::ExpectObject() const {
  if (value_->is_object()) return true;
  Fail("must be an object");
  return false;
}

bool FieldReader::ExpectArray() const {
  if (value_->is_array()) return true;
  Fail("must be an array");
  return false;
}

void FieldReader::ExpectOnly(std::initializer_list<std::string_view> known) const {
  if (!value_->is_object()) return;
  for (const auto& [key, unused] : value_->items()) {
    bool listed = key == "comment" || std::find(known.begin(), known.end(), key) != known.end();
    if (!listed) FailField(key, "unknown field");
  }
}

double FieldReader::Number(std::string_view key, double fallback, double min, double max) const {
  return OptionalNumber(key, min, max).value_or(fallback);
}

std::optional<double> FieldReader::OptionalNumber(std::string_view key, double min,
                                                  double max) const {
  if (!Has(key)) return std::nullopt;
  const nlohmann::json& value = (*value_)[std::string(key)];
  if (!value.is_number()) {
    FailField(key, fmt::format("must be a number, got {}", value.dump()));
    return std::nullopt;
  }
  double number = value.get<double>();
  // NaN would pass both comparisons, hence the separate finite test.
  if (!std::isfinite(number) || number < min || number > max) {
    FailField(key, fmt::format("must be between {} and {}, got {}", min, max, number));
    return std::nullopt;
  }
  return number;
}

double FieldReader::RequiredNumber(std::string_view key, double min, double max) const {
  // OptionalNumber stays silent about a missing field, so it is reported here; the caller then
  // gets `min`, which is in range.
  if (!Has(key)) FailField(key, "is required");
  return OptionalNumber(key, min, max).value_or(min);
}

int FieldReader::Integer(std::string_view key, int fallback, int min, int max) const {
  if (!Has(key)) return fallback;
  const nlohmann::json& value = (*value_)[std::string(key)];
  // Rejects 4.0 as well as 4.5, because the parser stores a number written with a fraction as
  // floating point.
  if (!value.is_number_integer()) {
    FailField(key, fmt::format("must be a whole number, got {}", value.dump()));
    return fallback;
  }
  int64_t number = value.get<int64_t>();
  if (number < min || number > max) {
    FailField(key, fmt::format("must be between {} and {}, got {}", min, max, number));
    return fallback;
  }
  return static_cast<int>(number);
}

bool FieldReader::Bool(std::string_view key, bool fallback) const {
  if (!Has(key)) return fallback;
  const nlohmann::json& value = (*value_)[std::string(key)];
  if (!value.is_boolean()) {
    FailField(key, fmt::format("must be true or false, got {}", value.dump()));
    return fallback;
  }
  return value.get<bool>();
}

std::string FieldReader::String(std::string_view key, std::string fallback) const {
  if (!Has(key)) return fallback;
  const nlohmann::json& value = (*value_)[std::string(key)];
  if (!value.is_string()) {
    FailField(key, fmt::format("must be a string, got {}", value.dump()));
    return fallback;
  }
  return value.get<std::string>();
}

std::string FieldReader::RequiredString(std::string_view key) const {
  if (!Has(key)) FailField(key, "is required");
  return String(key, "");
}

void FieldReader::Fail(std::string_view message) const {
  errors_->push_back(fmt::format("{}: {}", path_.empty() ? "(top level)" : path_, message));
}

void FieldReader::FailField(std::string_view key, std::string_view message) const {
  errors_->push_back(fmt::format("{}: {}", FieldPath(key), message));
}

// At the top level the key stands alone, without a leading dot; path "level" and key "peak" give
// "level.peak".
std::string FieldReader::FieldPath(std::string_view key) const {
  return path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
}

}  // namespace sound_synth
