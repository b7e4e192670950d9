#include "engine/ui/TextBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Languages named in data are not trusted to be few: past this many the iterators are rebuilt.
constexpr size_t kMaxCachedLanguages = 32;

using Iterator = std::unique_ptr<icu::BreakIterator>;

icu::Locale LocaleFor(std::string_view language) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(
      icu::StringPiece(language.data(), static_cast<int32_t>(language.size())), status);
  return U_FAILURE(status) || locale.isBogus() ? icu::Locale::getRoot() : locale;
}

Iterator CreateIterator(bool lines, const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  Iterator iterator(lines ? icu::BreakIterator::createLineInstance(locale, status)
                          : icu::BreakIterator::createCharacterInstance(locale, status));
  if (U_SUCCESS(status) && iterator) return iterator;
  Log::Error("text: no ICU {} break iterator for \"{}\": {}", lines ? "line" : "character",
             locale.getName(), u_errorName(status));
  return nullptr;
}

// Building an iterator loads rules and dictionaries, so each is built once per language (and
// thread) and reused. A failed one is kept as null, so its failure is logged once.
icu::BreakIterator* LineIterator(std::string_view language) {
  thread_local std::map<std::string, Iterator> iterators;
  icu::Locale locale = LocaleFor(language);
  auto found = iterators.find(locale.getName());
  if (found != iterators.end()) return found->second.get();
  if (iterators.size() >= kMaxCachedLanguages) iterators.clear();
  return iterators.emplace(locale.getName(), CreateIterator(true, locale)).first->second.get();
}

// Grapheme clusters are the same in every language.
icu::BreakIterator* ClusterIterator() {
  thread_local Iterator iterator = CreateIterator(false, icu::Locale::getRoot());
  return iterator.get();
}

// Calls `mark(i)` for each character i > 0 that `iterator` finds a boundary before. `starts`
// holds each character's UTF-16 index in `text`. The iterator refers to `text` only meanwhile.
template <class Mark>
void ForEachBoundary(icu::BreakIterator& iterator, const icu::UnicodeString& text,
                     const std::vector<int32_t>& starts, Mark mark) {
  iterator.setText(text);
  for (int32_t p = iterator.next(); p != icu::BreakIterator::DONE; p = iterator.next()) {
    auto it = std::lower_bound(starts.begin() + 1, starts.end(), p);
    if (it != starts.end() && *it == p) mark(static_cast<size_t>(it - starts.begin()));
  }
}

// Thai and Lao vowels written before the consonant they follow in speech: a cluster of their own
// for ICU, but a line must not end between them and their consonant.
bool IsWrittenBeforeItsConsonant(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOGICAL_ORDER_EXCEPTION);
}

// Thai and Lao vowels written after their consonant, and the repetition marks: letters of their
// own for ICU, but a line must not start with them.
bool IsWrittenAfterItsConsonant(char32_t c) {
  return c == 0x0E30 || c == 0x0E32 || c == 0x0E33 || c == 0x0E45 || c == 0x0E46 || c == 0x0EB0 ||
         c == 0x0EB2 || c == 0x0EB3 || c == 0x0EC6;
}

}  // namespace

TextBreaks::TextBreaks(std::string_view text, std::string_view language)
    : chars_(DecodeUtf8(text)), breaks_(chars_.size(), TextBreak::kNever) {
  if (chars_.size() < 2) return;
  icu::UnicodeString utf16;
  std::vector<int32_t> starts;
  starts.reserve(chars_.size());
  for (const DecodedChar& c : chars_) {
    starts.push_back(utf16.length());
    utf16.append(static_cast<UChar32>(c.code));
  }

  if (icu::BreakIterator* clusters = ClusterIterator()) {
    ForEachBoundary(*clusters, utf16, starts, [&](size_t i) { breaks_[i] = TextBreak::kCluster; });
  } else {
    std::fill(breaks_.begin() + 1, breaks_.end(), TextBreak::kCluster);
  }
  for (size_t i = 1; i < chars_.size(); ++i)
    if (IsWrittenBeforeItsConsonant(chars_[i - 1].code) ||
        IsWrittenAfterItsConsonant(chars_[i].code))
      breaks_[i] = TextBreak::kNever;

  if (icu::BreakIterator* lines = LineIterator(language)) {
    ForEachBoundary(*lines, utf16, starts, [&](size_t i) {
      if (breaks_[i] == TextBreak::kCluster) breaks_[i] = TextBreak::kLine;
    });
  }
}

bool TextBreaks::IsBreakingSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

}  // namespace engine
