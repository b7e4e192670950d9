/*
 * Drives an InputField through simulated taps, typed text and key presses, and checks its text,
 * focus and events. The fixture builds a field with a label and a placeholder, plus a second box
 * to tap for leaving it. Listeners append each reported value to vectors, so tests can check how
 * often an event fired as well as its content. Typing takes effect after the field is selected, so
 * most tests begin with Focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiInputFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

class InputFieldTest : public UiInputFixture {
 protected:
  InputFieldTest() {
    GameObject* object = AddBox(root(), "field", {0, 0}, {600, 100});
    field_ = object->AddComponent<InputField>();
    label_ = object->CreateChild("Text")->AddComponent<Text>();
    placeholder_ = object->CreateChild("Placeholder")->AddComponent<Text>();
    placeholder_->SetText("Your name");
    field_->SetTextComponent(label_);
    field_->SetPlaceholder(placeholder_);
    field_->onValueChanged().AddListener([this](const std::string& t) { changes_.push_back(t); });
    field_->onEndEdit().AddListener([this](const std::string& t) { ends_.push_back(t); });
    field_->onSelect().AddListener([this] { ++selects_; });
    // Lies 500 units below the field and both boxes are 100 high, so a tap here cannot hit the
    // field.
    AddBox(root(), "elsewhere", {0, -500}, {600, 100});
  }

  // Goes through a real tap instead of selecting the field directly, so it has no effect on a
  // field that refuses clicks.
  void Focus() { Tap({0, 0}); }

  InputField* field_ = nullptr;
  Text* label_ = nullptr;
  Text* placeholder_ = nullptr;
  std::vector<std::string> changes_;
  std::vector<std::string> ends_;
  int selects_ = 0;
};

TEST_F(InputFieldTest, TypingNeedsTheFieldSelectedByAClick) {
  Type("ignored");
  EXPECT_EQ(field_->text(), "");
  EXPECT_TRUE(placeholder_->enabled());

  Focus();
  EXPECT_TRUE(field_->isFocused());
  EXPECT_EQ(events_.selected(), &field_->gameObject());
  Type("Ada");
  Type(" L");

  EXPECT_EQ(field_->text(), "Ada L");
  EXPECT_EQ(label_->text(), "Ada L");
  EXPECT_FALSE(placeholder_->enabled());
  // One notification per Type call, carrying the whole text so far, not one per character.
  EXPECT_EQ(changes_, (std::vector<std::string>{"Ada", "Ada L"}));
  EXPECT_EQ(selects_, 1);
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharacters) {
  Focus();
  // These characters take 1, 2, 3 and 4 bytes in UTF-8, so removing a single byte would leave a
  // broken sequence.
  Type("añ€😀");
  Press(Key::kBackspace);
  EXPECT_EQ(field_->text(), "añ€");
  Press(Key::kBackspace);
  Press(Key::kBackspace);
  EXPECT_EQ(field_->text(), "a");
  Press(Key::kBackspace);
  // The field is already empty here, so this press changes nothing and adds no entry to changes_.
  Press(Key::kBackspace);
  EXPECT_EQ(field_->text(), "");
  EXPECT_TRUE(placeholder_->enabled());
  EXPECT_EQ(changes_, (std::vector<std::string>{"añ€😀", "añ€", "añ", "a", ""}));
}

TEST_F(InputFieldTest, ReturnEndsTheEditOnce) {
  Focus();
  Type("42");
  Press(Key::kReturn);
  EXPECT_FALSE(field_->isFocused());
  EXPECT_EQ(events_.selected(), nullptr);
  // Nothing is selected any more, so neither this text nor the second Return reaches the field.
  Type("7");
  Press(Key::kReturn);
  EXPECT_EQ(field_->text(), "42");
  EXPECT_EQ(ends_, (std::vector<std::string>{"42"}));
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
  Focus();
  Type("x");
  Tap({0, -500});
  EXPECT_FALSE(field_->isFocused());
  EXPECT_EQ(ends_, (std::vector<std::string>{"x"}));

  Focus();
  // Deactivating the focused object ends the edit as well, and here listeners are told. The text
  // is still "x", hence the second equal entry.
  field_->gameObject().SetActive(false);
  EXPECT_EQ(events_.selected(), nullptr);
  EXPECT_EQ(ends_, (std::vector<std::string>{"x", "x"}));
}

TEST_F(InputFieldTest, DestroyingTheFieldEndsTheEditSilently) {
  Focus();
  Type("x");
  GameObject::Destroy(&field_->gameObject());
  // Destroy takes effect at this flush; field_ dangles afterwards and must not be used.
  scene_.FlushDestroyed();
  EXPECT_TRUE(ends_.empty());
  EXPECT_EQ(events_.selected(), nullptr);
  // The key press must not reach the destroyed field.
  Press(Key::kReturn);
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
  field_->SetCharacterLimit(3);
  Focus();
  Type("éé");
  // Each é is two bytes. With two of three characters used, one of this pair still fits and the
  // other is dropped.
  Type("éé");
  EXPECT_EQ(field_->text(), "ééé");
  Press(Key::kBackspace);
  Type("ab");
  EXPECT_EQ(field_->text(), "ééa");
  field_->SetText("abcdef");
  EXPECT_EQ(field_->text(), "abc");
  // Lowering the limit cuts the existing text at once.
  field_->SetCharacterLimit(2);
  EXPECT_EQ(field_->text(), "ab");
}

struct ContentCase {
  InputField::ContentType type;
  // Each entry is a separate Type call, so later ones are filtered against the text already in the
  // field.
  std::vector<std::string> typed;
  std::string expected;
};

class InputFieldContentTest : public InputFieldTest,
                              public ::testing::WithParamInterface<ContentCase> {};

TEST_P(InputFieldContentTest, KeepsOnlyWhatTheContentTypeAllows) {
  field_->SetContentType(GetParam().type);
  Focus();
  for (const std::string& text : GetParam().typed) Type(text);
  EXPECT_EQ(field_->text(), GetParam().expected);
}

using Content = InputField::ContentType;
// A minus counts only as the first character: "-12" then "-3.5" gives "-1235". Alphanumeric drops
// the accented é. Email drops a leading dot, a doubled dot and a second @, so ".a..b@c@d" becomes
// "a.b@cd".
INSTANTIATE_TEST_SUITE_P(
    Cases, InputFieldContentTest,
    ::testing::Values(ContentCase{Content::kStandard, {"a\tb\n", "ç 1"}, "abç 1"},
                      ContentCase{Content::kIntegerNumber, {"-12", "-3.5", "x7"}, "-12357"},
                      ContentCase{Content::kIntegerNumber, {"4-2"}, "42"},
                      ContentCase{Content::kAlphanumeric, {"ab_c 9!é"}, "abc9"},
                      ContentCase{Content::kEmail, {".a..b@c@d", ".e+f", " g"}, "a.b@cd.e+fg"}));

TEST_F(InputFieldTest, ChangingTheContentTypeFiltersTheText) {
  field_->SetText("a1b2");
  field_->SetContentType(InputField::ContentType::kIntegerNumber);
  EXPECT_EQ(field_->text(), "12");
  EXPECT_EQ(label_->text(), "12");
}

TEST_F(InputFieldTest, NonInteractableFieldIsNotSelectedByClicks) {
  field_->SetInteractable(false);
  Focus();
  Type("a");
  EXPECT_FALSE(field_->isFocused());
  EXPECT_EQ(field_->text(), "");
  EXPECT_EQ(selects_, 0);
}

// Label and placeholder are still updated; just the change event is left out.
TEST_F(InputFieldTest, SetTextWithoutNotifySkipsTheListeners) {
  field_->SetTextWithoutNotify("quiet");
  EXPECT_EQ(label_->text(), "quiet");
  EXPECT_FALSE(placeholder_->enabled());
  EXPECT_TRUE(changes_.empty());
}

}  // namespace
}  // namespace engine::test
