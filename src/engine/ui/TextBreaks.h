#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/FontScript.h"

namespace engine {

// Where a line may end, between a character and the one before it.
enum class TextBreak : uint8_t {
  kNever,    // inside a cluster (a base and its marks, a conjunct, a Thai syllable's vowel)
  kCluster,  // between clusters of one word: only for a word that cannot fit on a line
  kLine,     // after spaces, and between characters of scripts written without spaces
};

// One entry per character; the first is kNever. Line feeds are not handled here.
std::vector<TextBreak> FindTextBreaks(const std::vector<DecodedChar>& chars);

// Spaces that end a line without being drawn at its end.
bool IsBreakingSpace(char32_t c);

}  // namespace engine
