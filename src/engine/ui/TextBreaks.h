#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/FontScript.h"

namespace engine {

// Where a line may end, between a character and the one before it.
enum class TextBreak : uint8_t {
  kNever,    // inside a cluster (a base and its marks, a conjunct, a Thai vowel and its consonant)
  kCluster,  // between clusters of one word: only for a word that cannot fit on a line
  kLine,     // where the language's line breaking rules let a line end
};

// The characters of a UTF-8 text and where its lines may end, by ICU's line breaking rules for
// the text's language: dictionaries find the words of Thai, Lao, Khmer and Burmese, CJK and
// Korean break between characters, quotes and brackets stay with what they enclose. Line feeds
// are not handled here.
class TextBreaks {
 public:
  TextBreaks() = default;
  // `language` is a BCP 47 tag ("th", "zh-TW"); empty or unknown: the rules shared by all.
  TextBreaks(std::string_view text, std::string_view language);

  const std::vector<DecodedChar>& chars() const { return chars_; }
  // The break before `chars()[index]`; the first character's is kNever.
  TextBreak before(size_t index) const { return breaks_[index]; }

  // Spaces that end a line without being drawn at its end.
  static bool IsBreakingSpace(char32_t c);

 private:
  std::vector<DecodedChar> chars_;
  std::vector<TextBreak> breaks_;
};

}  // namespace engine
