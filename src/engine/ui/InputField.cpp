/*
 * Edits a line of UTF-8 text and keeps its display in step. New text passes through Filter, which
 * asks Accepts about each character, and Replace then stores it, refreshes the Text components and
 * notifies. Focus starts in OnSelect and ends in EndEdit, which also switch the platform's text
 * input; a click or Return merely changes the event system's selection and lets the callbacks
 * follow.
 */
#include "engine/ui/InputField.h"

#include <string_view>

#include "engine/Engine.h"
#include "engine/assets/FontScript.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr std::string_view kEmailSymbols = "!#$%&'*+-/=?^_`{|}~";

// Encodes one code point in one to four bytes: U+00E9 takes the second branch and gives C3 A9.
// Values are expected to be at most 0x10FFFF.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Drops the trailing continuation bytes (10xxxxxx) and then the lead byte, so C3 A9 goes as a
// whole. Empty text stays empty.
void RemoveLastCharacter(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

bool IsDigit(char32_t c) {
  return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Covers tab and line breaks too, which keeps standard text on a single line.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

void SetTextInputActive(bool active) {
  if (Engine::HasCurrent()) Engine::Current().platform().SetTextInputActive(active);
}

}  // namespace

bool InputField::Accepts(const std::string& before, char32_t c) const {
  switch (content_type_) {
    case ContentType::kStandard:
      return !IsControl(c);
    case ContentType::kIntegerNumber:
      return IsDigit(c) || (c == '-' && before.empty());
    case ContentType::kAlphanumeric:
      return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::kEmail:
      if (IsDigit(c) || IsAsciiLetter(c)) return true;
      if (c == '@') return before.find('@') == std::string::npos;
      // A dot may neither come first nor follow another dot, so "a..b" is filtered to "a.b".
      if (c == '.') return !before.empty() && before.back() != '.';
      // The range test has to precede the cast: U+0123 narrowed to a char would become '#' and
      // match.
      return c < 0x80 && kEmailSymbols.find(static_cast<char>(c)) != std::string_view::npos;
  }
  return false;
}

// Each character is judged against the text accepted so far, and rejected ones do not count
// towards the limit: with limit 3, digits only, "1a234" gives "123".
std::string InputField::Filter(std::string accepted, std::string_view text) const {
  size_t count = DecodeUtf8(accepted).size();
  for (const DecodedChar& d : DecodeUtf8(text)) {
    if (character_limit_ > 0 && count >= static_cast<size_t>(character_limit_)) break;
    if (!Accepts(accepted, d.code)) continue;
    AppendUtf8(accepted, d.code);
    ++count;
  }
  return accepted;
}

void InputField::SetText(std::string_view text) {
  Replace(Filter({}, text), true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  Replace(Filter({}, text), false);
}

// Unchanged text raises no event. Text and display are updated before listeners run, so they see
// the new state.
void InputField::Replace(std::string text, bool notify) {
  if (text == text_) return;
  text_ = std::move(text);
  RefreshDisplay();
  if (notify) on_value_changed_.Invoke(text_);
}

void InputField::SetTextComponent(Text* text) {
  text_component_ = text;
  RefreshDisplay();
}

void InputField::SetPlaceholder(Text* placeholder) {
  placeholder_ = placeholder;
  RefreshDisplay();
}

void InputField::SetCharacterLimit(int limit) {
  character_limit_ = limit < 0 ? 0 : limit;
  // Filtering from empty applies the new limit to existing text: "hello" with limit 3 becomes
  // "hel", and listeners are told.
  Replace(Filter({}, text_), true);
}

void InputField::SetContentType(ContentType type) {
  content_type_ = type;
  Replace(Filter({}, text_), true);
}

void InputField::RefreshDisplay() {
  if (Text* t = text_component_.Get()) t->SetText(text_);
  if (Text* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::OnPointerClick(const PointerEventData& data) {
  if (data.event_system && isActiveAndEnabled() && IsInteractable())
    data.event_system->SetSelected(&gameObject());
}

void InputField::OnSelect(EventSystem&) {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  SetTextInputActive(true);
  on_select_.Invoke();
}

void InputField::OnDeselect(EventSystem&) {
  EndEdit(true);
}

// Clearing focused_ before notifying makes a nested call return at once, so one edit ends once.
void InputField::EndEdit(bool notify) {
  if (!focused_) return;
  focused_ = false;
  SetTextInputActive(false);
  if (notify) on_end_edit_.Invoke(text_);
}

void InputField::OnTextInput(std::string_view text) {
  // Starting from text_ lets position rules see what is already there: '-' typed after "12" is
  // refused in an integer field.
  if (focused_ && IsInteractable()) Replace(Filter(text_, text), true);
}

void InputField::OnKey(Key key, EventSystem& event_system) {
  if (!focused_) return;
  if (key == Key::kBackspace && IsInteractable()) {
    std::string shorter = text_;
    RemoveLastCharacter(shorter);
    Replace(std::move(shorter), true);
  } else if (key == Key::kReturn) {
    // Deselecting ends the edit.
    event_system.SetSelected(nullptr);
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Listeners may be going away with the object; they are not told.
  EndEdit(!gameObject().isDestroyed());
}

}  // namespace engine
