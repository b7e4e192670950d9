/*
 * Splits text into lines, then measures and stacks them. LineBreaker cuts the text at line feeds,
 * wraps each paragraph when a wrap width is set, and turns each line's characters into pieces of
 * the font runs. The TextLayout constructor gives these lines their widths, heights and tops.
 * Lines are worked out in character indices, while runs and finished lines use byte offsets;
 * Offset converts between them. Text that doesn't match its breaks, or a font size of zero or
 * less, leaves the layout without lines.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Character index ranges [begin, end) of the lines of one layout.
struct LineRange {
  size_t begin;
  size_t end;
};

class LineBreaker {
 public:
  LineBreaker(FontLibrary& fonts, std::string_view text, const std::vector<FontRun>& runs,
              const TextBreaks& breaks, const TextLayoutSettings& settings)
      : fonts_(fonts),
        text_(text),
        runs_(runs),
        settings_(settings),
        breaks_(breaks),
        chars_(breaks.chars()) {}

  std::vector<LineRange> Lines() {
    std::vector<LineRange> lines;
    size_t start = 0;
    // Runs one step past the last character so that the end of the text closes a line too. Empty
    // text therefore gives one empty line, and text ending in a line feed gets an empty last line.
    for (size_t i = 0; i <= chars_.size(); ++i) {
      if (i < chars_.size() && chars_[i].code != U'\n') continue;
      // Drops a carriage return before the line feed. The i > start test keeps an empty line from
      // looking at the character before it, which doesn't exist for the first line.
      size_t end = i > start && chars_[i - 1].code == U'\r' ? i - 1 : i;
      if (settings_.wrap_width > 0.f) {
        WrapParagraph(start, end, lines);
      } else {
        lines.push_back({start, end});
      }
      start = i + 1;
    }
    return lines;
  }

  uint32_t Offset(size_t index) const {
    return index < chars_.size() ? chars_[index].offset : static_cast<uint32_t>(text_.size());
  }

  // Pieces of the characters [begin, end): the runs cut to that range, placed side by side.
  std::vector<TextLinePiece> Pieces(size_t begin, size_t end) const {
    std::vector<TextLinePiece> pieces;
    uint32_t from = Offset(begin), to = Offset(end);
    int x = 0;
    for (const FontRun& run : runs_) {
      // An empty line strictly inside a run passes this test and gets an empty piece, so it can
      // take its height from that run's face.
      if (run.end <= from || run.begin >= to) continue;
      FontRun cut = run;
      cut.begin = std::max(run.begin, from);
      cut.end = std::min(run.end, to);
      int width = cut.face ? fonts_.MeasureWidth(*cut.face, cut.script, settings_.font_size,
                                                 text_.substr(cut.begin, cut.end - cut.begin))
                           : 0;
      pieces.push_back({cut, x, width});
      x += width;
    }
    return pieces;
  }

 private:
  int Measure(size_t begin, size_t end) const {
    int width = 0;
    for (const TextLinePiece& piece : Pieces(begin, end)) width += piece.width;
    return width;
  }

  size_t TrimSpaces(size_t begin, size_t end) const {
    while (end > begin && TextBreaks::IsBreakingSpace(chars_[end - 1].code)) --end;
    return end;
  }

  // Greedy filling: each line takes the words (text between line breaks) that fit.
  void WrapParagraph(size_t begin, size_t end, std::vector<LineRange>& lines) const {
    const float limit = settings_.wrap_width;
    size_t line_start = begin;
    float line_width = 0.f;
    size_t word_start = begin;
    while (word_start < end) {
      size_t word_end = word_start + 1;
      while (word_end < end && breaks_.before(word_end) != TextBreak::kLine) ++word_end;
      // Trailing spaces don't count towards the fit: with a limit of 100 and 70 units used, a word
      // of 30 followed by a space still fits.
      size_t visible_end = TrimSpaces(word_start, word_end);
      float visible = static_cast<float>(Measure(word_start, visible_end));
      if (line_start != word_start && line_width + visible > limit) {
        lines.push_back({line_start, TrimSpaces(line_start, word_start)});
        line_start = word_start;
        line_width = 0.f;
      }
      if (line_start == word_start && visible > limit) {
        line_start = SplitWord(word_start, visible_end, lines);
        // The rest of the split word stays open, so following words can join it; its trailing
        // spaces count from here on.
        line_width = static_cast<float>(Measure(line_start, word_end));
      } else {
        line_width +=
            visible_end == word_end ? visible : static_cast<float>(Measure(word_start, word_end));
      }
      word_start = word_end;
    }
    lines.push_back({line_start, end});
  }

  // Breaks a word too wide for a line between its clusters; returns where its last line starts.
  size_t SplitWord(size_t begin, size_t end, std::vector<LineRange>& lines) const {
    size_t piece_start = begin;
    size_t fitted_end = begin;
    for (size_t i = begin + 1; i <= end; ++i) {
      if (i < end && breaks_.before(i) == TextBreak::kNever) continue;
      // A piece must already hold one cluster before it can be closed, so a cluster wider than the
      // limit gets a line of its own. With clusters 40 wide and a limit of 100, the third would
      // reach 120, so the line closes after two.
      if (fitted_end > piece_start &&
          static_cast<float>(Measure(piece_start, i)) > settings_.wrap_width) {
        lines.push_back({piece_start, fitted_end});
        piece_start = fitted_end;
      }
      fitted_end = i;
    }
    return piece_start;
  }

  FontLibrary& fonts_;
  std::string_view text_;
  const std::vector<FontRun>& runs_;
  const TextLayoutSettings& settings_;
  const TextBreaks& breaks_;
  const std::vector<DecodedChar>& chars_;
};

}  // namespace

TextLayout::TextLayout(FontLibrary& fonts, std::string_view text, const std::vector<FontRun>& runs,
                       const TextBreaks& breaks, const TextLayoutSettings& settings)
    : text_(text), settings_(settings) {
  const std::vector<DecodedChar>& chars = breaks.chars();
  // Breaks of another text would point outside this one.
  if (chars.empty() != text.empty() || (!chars.empty() && chars.back().offset >= text.size()))
    return;
  if (settings.font_size <= 0) return;
  LineBreaker breaker(fonts, text_, runs, breaks, settings_);
  const FontFace* default_face = fonts.FaceFor(Script::kCommon, settings.style, settings.language);
  FontMetrics default_metrics =
      default_face ? fonts.Metrics(*default_face, settings.font_size) : FontMetrics{};
  float top = 0.f;
  for (const LineRange& range : breaker.Lines()) {
    TextLine line;
    line.begin = breaker.Offset(range.begin);
    line.end = breaker.Offset(range.end);
    line.pieces = breaker.Pieces(range.begin, range.end);
    for (const TextLinePiece& piece : line.pieces) {
      line.width = piece.x + piece.width;
      if (!piece.run.face) continue;
      FontMetrics metrics = fonts.Metrics(*piece.run.face, settings.font_size);
      line.ascent = std::max(line.ascent, metrics.ascent);
      line.descent = std::max(line.descent, metrics.descent);
    }
    // Lines without a usable face, such as the single line of empty text, take the default face's
    // height.
    if (line.ascent == 0 && line.descent == 0) {
      line.ascent = default_metrics.ascent;
      line.descent = default_metrics.descent;
    }
    line.top = top;
    // Spacing stretches the step to the next line, not the line itself. With ascent 16, descent 4
    // and spacing 1.5 the second line's top is 30, and two such lines are 50 high.
    top += static_cast<float>(line.ascent + line.descent) * settings.line_spacing;
    lines_.push_back(std::move(line));
  }
}

int TextLayout::width() const {
  int widest = 0;
  for (const TextLine& line : lines_) widest = std::max(widest, line.width);
  return widest;
}

float TextLayout::height() const {
  if (lines_.empty()) return 0.f;
  const TextLine& last = lines_.back();
  return last.top + static_cast<float>(last.ascent + last.descent);
}

void TextLayout::KeepLinesWithin(float max_height) {
  auto fits = [max_height](const TextLine& line) {
    // The half unit of tolerance keeps a line whose bottom is at 40.4 when the limit is 40.
    return line.top + static_cast<float>(line.ascent + line.descent) <= max_height + 0.5f;
  };
  auto first_outside = std::find_if_not(lines_.begin(), lines_.end(), fits);
  lines_.erase(first_outside, lines_.end());
}

}  // namespace engine
