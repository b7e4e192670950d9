#pragma once

#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sound_synth {

// Reads typed fields of one JSON value and reports every problem as "<field path>: <message>"
// into a shared error list, returning the fallback so reading can go on and find more problems.
// A missing field reads as null.
class FieldReader {
 public:
  FieldReader(const nlohmann::json& value, std::string path, std::vector<std::string>* errors);

  const nlohmann::json& json() const { return *value_; }
  bool Has(std::string_view key) const;
  FieldReader Field(std::string_view key) const;
  FieldReader Element(size_t index) const;

  // Each reports an error when the value is not of the kind.
  bool ExpectObject() const;
  bool ExpectArray() const;
  // Reports each field of this object whose name is not listed ("comment" is always allowed).
  void ExpectOnly(std::initializer_list<std::string_view> known) const;

  double Number(std::string_view key, double fallback, double min, double max) const;
  std::optional<double> OptionalNumber(std::string_view key, double min, double max) const;
  double RequiredNumber(std::string_view key, double min, double max) const;
  int Integer(std::string_view key, int fallback, int min, int max) const;
  bool Bool(std::string_view key, bool fallback) const;
  std::string String(std::string_view key, std::string fallback) const;
  std::string RequiredString(std::string_view key) const;

  // Reports a problem with this value, or with its field `key`.
  void Fail(std::string_view message) const;
  void FailField(std::string_view key, std::string_view message) const;

 private:
  std::string FieldPath(std::string_view key) const;

  const nlohmann::json* value_;
  std::string path_;
  std::vector<std::string>* errors_;
};

}  // namespace sound_synth
