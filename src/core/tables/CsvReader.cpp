/*
 * Splits CSV text into records of string cells and notes the line on which each record starts.
 * Parse drives a cursor that reads one field at a time, with quoted fields allowed to hold commas,
 * quotes and line breaks. The first malformed field ends the parse with one problem and no
 * records.
 */
#include "core/tables/CsvReader.h"

#include <optional>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c) {
  return c == '\n' || c == '\r';
}

// Walks the text one field at a time, counting lines.
class CsvCursor {
 public:
  explicit CsvCursor(std::string_view text) : _text(text) {
    // Skipped so that the mark does not become part of the first cell.
    if (_text.substr(0, kByteOrderMark.size()) == kByteOrderMark) _pos = kByteOrderMark.size();
  }

  bool AtEnd() const { return _pos >= _text.size(); }
  bool AtLineEnd() const { return !AtEnd() && IsLineEnd(_text[_pos]); }
  int line() const { return _line; }

  void SkipLineEnd() {
    // The caller has checked AtLineEnd. A CR LF pair is one line end and counts once.
    if (_text[_pos] == '\r' && _pos + 1 < _text.size() && _text[_pos + 1] == '\n') ++_pos;
    ++_pos;
    ++_line;
  }
  bool SkipComma() {
    if (AtEnd() || _text[_pos] != ',') return false;
    ++_pos;
    return true;
  }

  // The next field, or nullopt with `error` set.
  std::optional<std::string> ReadField(std::string& error) {
    if (!AtEnd() && _text[_pos] == '"') return ReadQuoted(error);
    return ReadPlain(error);
  }

 private:
  std::optional<std::string> ReadPlain(std::string& error) {
    size_t start = _pos;
    while (!AtEnd() && _text[_pos] != ',' && !IsLineEnd(_text[_pos])) {
      if (_text[_pos] == '"') {
        error = "a quote inside a field that does not start with one";
        return std::nullopt;
      }
      ++_pos;
    }
    return std::string(_text.substr(start, _pos - start));
  }

  std::optional<std::string> ReadQuoted(std::string& error) {
    std::string value;
    ++_pos;
    while (true) {
      if (AtEnd()) {
        error = "a quoted field is not closed";
        return std::nullopt;
      }
      char c = _text[_pos++];
      if (c == '"') {
        // A doubled quote stands for one quote, so "a""b" in the text reads as a"b; a single one
        // closes the field.
        if (AtEnd() || _text[_pos] != '"') break;
        // Inside quotes a CR before LF is left uncounted and the LF counts, so the pair adds one
        // line. Both characters stay in the value.
        ++_pos;
      } else if (c == '\n' || (c == '\r' && (AtEnd() || _text[_pos] != '\n'))) {
        ++_line;
      }
      value += c;
    }
    if (!AtEnd() && _text[_pos] != ',' && !IsLineEnd(_text[_pos])) {
      error = "text after the closing quote of a field";
      return std::nullopt;
    }
    return value;
  }

  std::string_view _text;
  size_t _pos = 0;
  int _line = 1;
};

}  // namespace

std::vector<CsvRecord> CsvReader::Parse(std::string_view text, const std::string& file,
                                        std::vector<TableProblem>& problems) {
  std::vector<CsvRecord> records;
  CsvCursor cursor(text);
  while (!cursor.AtEnd()) {
    if (cursor.AtLineEnd()) {
      cursor.SkipLineEnd();
      continue;
    }
    CsvRecord record{cursor.line(), {}};
    // Reading a field before looking for a comma makes "a," two cells, the second one empty.
    do {
      int fieldLine = cursor.line();
      std::string error;
      auto field = cursor.ReadField(error);
      if (!field) {
        // The line was taken before the read, so an unclosed quote is reported where its field
        // starts. Columns count from 1: with two cells read, the bad field is column 3.
        problems.push_back({file, fieldLine, static_cast<int>(record.cells.size()) + 1, "", error});
        return {};
      }
      record.cells.push_back(std::move(*field));
    } while (cursor.SkipComma());
    if (cursor.AtLineEnd()) cursor.SkipLineEnd();
    records.push_back(std::move(record));
  }
  return records;
}
