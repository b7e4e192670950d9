#include "engine/platform/InputRecording.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/ReadFile.h"
#include "engine/base/JsonReader.h"
#include "engine/platform/InputEventJson.h"

namespace engine {

namespace {

using nlohmann::json;

// Compact output has no raw line breaks, since JSON escapes those inside strings, so the one added
// here is the only one. Invalid UTF-8 is replaced because the default handler would throw.
std::string Dump(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

// The JSON library stores parsed non-negative integers as unsigned but integers set from signed
// C++ values as signed, so both kinds pass. A float such as 3.0 does not.
bool IsCount(const json& value) {
  return value.is_number_unsigned() || (value.is_number_integer() && value.get<int64_t>() >= 0);
}

}  // namespace

std::string InputRecording::HeaderLine(const json& options) {
  return Dump({{"format", kFormat}, {"version", kVersion}, {"options", options}});
}

std::string InputRecording::FrameLine(const RecordedFrame& frame) {
  json events = json::array();
  for (const InputEvent& event : frame.events) events.push_back(InputEventJson::ToJson(event));
  return Dump({{"frame", frame.frame}, {"dt", frame.delta}, {"events", std::move(events)}});
}

std::string InputRecording::EndLine(int64_t frame_count) {
  return Dump({{"end", frame_count}});
}

std::optional<InputRecording> InputRecording::Read(const std::filesystem::path& file,
                                                   std::string& error) {
  auto text = ReadFile(file);
  if (!text) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  return Parse(*text, error);
}

std::optional<InputRecording> InputRecording::Parse(std::string_view text, std::string& error) {
  InputRecording recording;
  size_t line_number = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    bool last = end == std::string_view::npos;
    std::string_view line_text = text.substr(at, last ? std::string_view::npos : end - at);
    // Text that ends in a newline leaves `at` at its size, so no empty line is read after the last
    // one.
    at = last ? text.size() : end + 1;
    ++line_number;
    std::string line_error;
    auto line = JsonReader::Parse<json>(line_text, line_error);
    bool read = false;
    if (!line) {
      line_error = last ? "truncated (" + line_error + ")" : line_error;
    } else if (line_number == 1) {
      read = recording.ReadHeader(*line, line_error);
    } else if (recording.frame_count_ >= 0) {
      // Tested before ReadBodyLine, so even a second end line is refused.
      line_error = "a line after the end line";
    } else {
      read = recording.ReadBodyLine(*line, line_error);
    }
    if (!read) {
      error = fmt::format("line {}: {}", line_number, line_error);
      return std::nullopt;
    }
  }
  if (line_number == 0) {
    error = "line 1: empty, not a recording";
    return std::nullopt;
  }
  if (recording.frame_count_ < 0) {
    error = fmt::format("line {}: truncated, the end line is missing", line_number + 1);
    return std::nullopt;
  }
  return recording;
}

bool InputRecording::ReadHeader(const json& line, std::string& error) {
  // Each key is looked up only after contains(), because operator[] on a const json must not be
  // given a missing key.
  if (!line.is_object() || !line.contains("format") || line["format"] != kFormat) {
    error = fmt::format("not a recording (the header has no \"format\":\"{}\")", kFormat);
    return false;
  }
  if (!line.contains("version") || line["version"] != kVersion) {
    error = fmt::format("unknown version {} (this program reads version {})",
                        line.contains("version") ? JsonReader::Excerpt(line["version"]) : "none",
                        kVersion);
    return false;
  }
  if (!line.contains("options") || !line["options"].is_object()) {
    error = "the header has no \"options\" object";
    return false;
  }
  options_ = line["options"];
  return true;
}

bool InputRecording::ReadBodyLine(const json& line, std::string& error) {
  if (line.is_object() && line.size() == 1 && line.contains("end")) {
    const json& end = line["end"];
    // With no frames, -1 lets "end":0 through. After a last frame 7 the end must be at least 8, as
    // frames count from 0.
    int64_t last_frame = frames_.empty() ? -1 : frames_.back().frame;
    // The range is tested on the unsigned value first: a number above INT64_MAX would not survive
    // the conversion to int64_t.
    if (!IsCount(end) || end.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX) ||
        end.get<int64_t>() <= last_frame) {
      error = "\"end\" is not a frame count beyond the last recorded frame";
      return false;
    }
    frame_count_ = end.get<int64_t>();
    return true;
  }
  return ReadFrame(line, error);
}

bool InputRecording::ReadFrame(const json& line, std::string& error) {
  if (!line.is_object() || !line.contains("frame") || !line.contains("dt") ||
      !line.contains("events") || line.size() != 3) {
    error = "expected {\"frame\":N,\"dt\":seconds,\"events\":[...]} or {\"end\":N}";
    return false;
  }
  const json& frame = line["frame"];
  // INT64_MAX itself is refused so that an end count one above the last frame still fits. Numbers
  // may skip ahead but not repeat or go back, which replay relies on.
  if (!IsCount(frame) || frame.get<uint64_t>() >= static_cast<uint64_t>(INT64_MAX) ||
      (!frames_.empty() && frame.get<int64_t>() <= frames_.back().frame)) {
    error = "\"frame\" is not a frame number after the one before";
    return false;
  }
  const json& dt = line["dt"];
  // Written as !(x >= 0) so that NaN, which fails every comparison, is refused too.
  if (!JsonReader::IsFloatNumber(dt) || !(dt.get<float>() >= 0.f) || dt.get<float>() > kMaxDelta) {
    error = fmt::format("\"dt\" is not a frame time from 0 to {} seconds", kMaxDelta);
    return false;
  }
  if (!line["events"].is_array()) {
    error = "\"events\" is not an array";
    return false;
  }
  RecordedFrame recorded{frame.get<int64_t>(), dt.get<float>(), {}};
  for (const json& value : line["events"]) {
    auto event = InputEventJson::FromJson(value, error);
    if (!event) return false;
    recorded.events.push_back(std::move(*event));
  }
  // Reached only when every event was read, so frames_ never holds half a frame.
  frames_.push_back(std::move(recorded));
  return true;
}

}  // namespace engine
