#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Weak.h"
#include "engine/ui/FocusHandlers.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Text;

// A single-line text entry. A click selects it in the event system, which turns the platform's
// text input on; typed text is appended (filtered by the content type, up to the character
// limit), Backspace removes the last character, and Return, losing the selection or becoming
// inactive ends the edit (silently when the field is being destroyed).
// The text shows through a child Text; the placeholder Text is shown while the text is empty.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
 public:
  enum class ContentType { kStandard, kIntegerNumber, kAlphanumeric, kEmail };

  const std::string& text() const { return text_; }
  // Keeps the accepted characters within the limit; runs onValueChanged when the text changes.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  Text* textComponent() const { return text_component_.Get(); }
  void SetTextComponent(Text* text);
  Text* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Text* placeholder);
  // In characters (code points); 0 means no limit.
  int characterLimit() const { return character_limit_; }
  void SetCharacterLimit(int limit);
  ContentType contentType() const { return content_type_; }
  // Filters the current text again.
  void SetContentType(ContentType type);

  // Whether the field is being edited.
  bool isFocused() const { return focused_; }

  Signal<const std::string&>& onValueChanged() { return on_value_changed_; }
  Signal<const std::string&>& onEndEdit() { return on_end_edit_; }
  Signal<>& onSelect() { return on_select_; }

  void OnPointerClick(const PointerEventData& data) override;
  void OnSelect(EventSystem& event_system) override;
  void OnDeselect(EventSystem& event_system) override;
  void OnTextInput(std::string_view text) override;
  void OnKey(Key key, EventSystem& event_system) override;

 protected:
  void OnDisable() override;

 private:
  // `text` with the characters that may follow `accepted`, within the limit.
  std::string Filter(std::string accepted, std::string_view text) const;
  bool Accepts(const std::string& before, char32_t c) const;
  void Replace(std::string text, bool notify);
  void EndEdit(bool notify);
  void RefreshDisplay();

  std::string text_;
  Weak<Text> text_component_;
  Weak<Text> placeholder_;
  int character_limit_ = 0;
  ContentType content_type_ = ContentType::kStandard;
  bool focused_ = false;
  Signal<const std::string&> on_value_changed_;
  Signal<const std::string&> on_end_edit_;
  Signal<> on_select_;
};

}  // namespace engine
