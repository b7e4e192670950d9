#pragma once

#include <string>

namespace engine {
class Text;
}

// Writes a text of the current language into a text element, with the language as the element's
// shaping hint so that Han characters take the language's face.
void WriteLocalisedText(engine::Text& element, std::string text);
