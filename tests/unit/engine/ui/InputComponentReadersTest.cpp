/*
 * Feeds JSON fields to the readers that RegisterInputComponents installs and checks the UI
 * components they build. Each test starts with a new small object tree, hands a component type and
 * its fields to the fixture's Read, and then inspects the component on the root object. References
 * to other objects are written as child paths and settled in a second step, so the reader runs
 * first and ResolvePending follows it. A parameterised suite at the end feeds malformed fields
 * through the same path and checks the first error that the shared context recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateContext.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using nlohmann::json;

// A template root "root" with children "icon" (an Image), "label" and "hint" (Texts) and "list".
class InputComponentReadersTest : public ::testing::Test {
 protected:
  // The registry inside resources_ is a separate, empty one; the readers under test live in
  // registry_. ctx_ is built from resources_, so resources_ must stay declared before it.
  InputComponentReadersTest()
      : resources_({std::filesystem::path(TEST_OUTPUT_DIR)}, ComponentRegistry{}),
        ctx_(resources_, "test.json") {
    RegisterInputComponents(registry_);
    root_ = scene_.CreateObject("root");
    root_->CreateChild("icon")->AddComponent<Image>();
    root_->CreateChild("label")->AddComponent<Text>();
    root_->CreateChild("hint")->AddComponent<Text>();
    root_->CreateChild("list");
    // The same object serves as template root and as current node, so a path such as "icon" in the
    // tests names one of the children created above.
    ctx_.SetRoot(root_);
    ctx_.SetCurrentNode(root_, "root");
  }

  // Runs one reader against the root object and settles its references at once. Objects and
  // components that the fields refer to must therefore exist before the call.
  bool Read(const char* type, const json& fields) {
    const ComponentReader* reader = registry_.Find(type);
    if (!reader) {
      // Recorded as a test failure of its own, so that an unregistered type cannot pass for the
      // expected false result in the error tests.
      ADD_FAILURE() << "no reader for " << type;
      return false;
    }
    bool ok = (*reader)(*root_, fields, ctx_);
    ctx_.ResolvePending();
    // ResolvePending's outcome is taken from the context, so both checks are needed: a reader may
    // return true and a reference still fail to resolve.
    return ok && !ctx_.failed();
  }
  // Callers use the result without a null check, so the name must be one of the children made in
  // the constructor.
  GameObject* Child(const char* name) const { return root_->Find(name); }

  ComponentRegistry registry_;
  Resources resources_;
  TemplateContext ctx_;
  Scene scene_;
  GameObject* root_ = nullptr;
};

TEST_F(InputComponentReadersTest, ButtonReadsItsStateColoursAndTargetGraphic) {
  ASSERT_TRUE(Read("Button", {{"interactable", false},
                              {"normalColor", "#ff0000"},
                              {"pressedColor", "#00ff00"},
                              {"disabledColor", "#0000ff80"},
                              {"targetGraphic", "icon"}}));
  auto* button = root_->GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->interactable());
  // Two hex digits make one channel, scaled so that ff becomes 1. Without a fourth pair the alpha
  // is 1, so "#ff0000" reads as {1, 0, 0, 1}.
  EXPECT_EQ(button->colors().normal, (Color{1, 0, 0, 1}));
  EXPECT_EQ(button->colors().pressed, (Color{0, 1, 0, 1}));
  // The path names an object, but the button holds the graphic component found on it.
  EXPECT_EQ(button->targetGraphic(), Child("icon")->GetComponent<Image>());
}

TEST_F(InputComponentReadersTest, SelectableWithoutTargetPathUsesItsOwnGraphic) {
  // Calls the reader directly because Read would also resolve references, and at this point the
  // root has no Image to find yet.
  ASSERT_TRUE((*registry_.Find("Button"))(*root_, json::object(), ctx_));
  auto* own = root_->AddComponent<Image>();  // a later component entry of the same node
  // The fallback to the node's own graphic is settled here, after the Image was added, so the
  // order of component entries on a node does not matter.
  ctx_.ResolvePending();
  EXPECT_EQ(root_->GetComponent<Button>()->targetGraphic(), own);
}

TEST_F(InputComponentReadersTest, ToggleJoinsItsGroupAndShowsItsGraphic) {
  // The group has to be in place before Read, which resolves the "list" path before it returns.
  Child("list")->AddComponent<ToggleGroup>();
  ASSERT_TRUE(Read("Toggle", {{"isOn", true}, {"graphic", "icon"}, {"group", "list"}}));
  auto* toggle = root_->GetComponent<Toggle>();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(toggle->group(), Child("list")->GetComponent<ToggleGroup>());
  EXPECT_EQ(toggle->graphic(), Child("icon")->GetComponent<Image>());
  // The graphic is the toggle's on mark, so it is enabled while isOn is true.
  EXPECT_TRUE(toggle->graphic()->enabled());
  // Asks the group rather than the toggle, which shows that the toggle was registered with it and
  // not just given a pointer.
  EXPECT_TRUE(toggle->group()->AnyTogglesOn());
}

TEST_F(InputComponentReadersTest, ToggleGroupReadsAllowSwitchOff) {
  ASSERT_TRUE(Read("ToggleGroup", {{"allowSwitchOff", true}}));
  EXPECT_TRUE(root_->GetComponent<ToggleGroup>()->allowSwitchOff());
}

TEST_F(InputComponentReadersTest, InputFieldReadsItsTextsAndRules) {
  ASSERT_TRUE(Read("InputField", {{"textComponent", "label"},
                                  {"placeholder", "hint"},
                                  {"characterLimit", 4},
                                  {"contentType", "IntegerNumber"},
                                  {"text", "12a345"}}));
  auto* field = root_->GetComponent<InputField>();
  // The letter is filtered out without using up the limit: "12a345" becomes "12345", then four
  // characters remain. Cutting first would give "12a3" and finally "123". The json object sorts
  // its keys, so the order written above has no influence.
  EXPECT_EQ(field->text(), "1234");
  EXPECT_EQ(field->characterLimit(), 4);
  EXPECT_EQ(field->contentType(), InputField::ContentType::kIntegerNumber);
  EXPECT_EQ(field->textComponent()->text(), "1234");
  // The placeholder is hidden because the field already has text after reading.
  EXPECT_FALSE(field->placeholder()->enabled());
}

TEST_F(InputComponentReadersTest, ScrollRectReadsItsPartsAndMotion) {
  ASSERT_TRUE(Read("ScrollRect", {{"content", "list"},
                                  {"viewport", "icon"},
                                  {"horizontal", false},
                                  {"inertia", false},
                                  {"elastic", false},
                                  {"decelerationRate", 0.5}}));
  auto* scroll = root_->GetComponent<ScrollRect>();
  EXPECT_EQ(scroll->content(), &Child("list")->transform());
  // viewport() returns a reference while content() returns a pointer, hence the extra address-of
  // here.
  EXPECT_EQ(&scroll->viewport(), &Child("icon")->transform());
  EXPECT_FALSE(scroll->horizontal());
  // Not among the fields, so this is the default, and it shows that switching off "horizontal"
  // leaves the other axis alone.
  EXPECT_TRUE(scroll->vertical());
  EXPECT_FALSE(scroll->inertia());
  EXPECT_FALSE(scroll->elastic());
  EXPECT_FLOAT_EQ(scroll->decelerationRate(), 0.5f);
}

TEST_F(InputComponentReadersTest, LayoutGroupsReadPaddingAlignmentAndFlags) {
  ASSERT_TRUE(Read("VerticalLayoutGroup", {{"padding", {1, 2, 3, 4}},
                                           {"spacing", 6},
                                           {"childAlignment", "LowerCenter"},
                                           {"childControlHeight", true},
                                           {"childForceExpandWidth", true},
                                           {"reverseArrangement", true}}));
  auto* group = root_->GetComponent<VerticalLayoutGroup>();
  // The padding array is ordered left, right, top, bottom; four different numbers make a swapped
  // pair show up.
  EXPECT_EQ(group->padding().left, 1);
  EXPECT_EQ(group->padding().right, 2);
  EXPECT_EQ(group->padding().top, 3);
  EXPECT_EQ(group->padding().bottom, 4);
  EXPECT_EQ(group->spacing(), 6);
  EXPECT_EQ(group->childAlignment(), ChildAlignment::kLowerCenter);
  // Width control and height expansion are absent from the fields and stay false, so each flag is
  // checked against its counterpart on the other axis.
  EXPECT_FALSE(group->childControlSize(Axis::kHorizontal));
  EXPECT_TRUE(group->childControlSize(Axis::kVertical));
  EXPECT_TRUE(group->childForceExpand(Axis::kHorizontal));
  EXPECT_FALSE(group->childForceExpand(Axis::kVertical));
  EXPECT_TRUE(group->reverseArrangement());

  // An empty object is valid input: every field of this reader is optional.
  ASSERT_TRUE(Read("HorizontalLayoutGroup", json::object()));
  EXPECT_NE(root_->GetComponent<HorizontalLayoutGroup>(), nullptr);
}

TEST_F(InputComponentReadersTest, SizingComponentsReadTheirFields) {
  ASSERT_TRUE(
      Read("ContentSizeFitter", {{"horizontalFit", "MinSize"}, {"verticalFit", "PreferredSize"}}));
  ASSERT_TRUE(Read(
      "LayoutElement",
      {{"minWidth", 10}, {"preferredHeight", 20}, {"flexibleWidth", 2}, {"ignoreLayout", true}}));
  ASSERT_TRUE(Read("BoxCollider2D", {{"size", {3, 4}}, {"offset", {1, -1}}}));
  ASSERT_TRUE(Read("UIEventListener", json::object()));

  auto* fitter = root_->GetComponent<ContentSizeFitter>();
  EXPECT_EQ(fitter->horizontalFit(), ContentSizeFitter::FitMode::kMinSize);
  EXPECT_EQ(fitter->verticalFit(), ContentSizeFitter::FitMode::kPreferredSize);
  auto* element = root_->GetComponent<LayoutElement>();
  EXPECT_EQ(element->minSize(Axis::kHorizontal), 10);
  // A size left out of the fields keeps the unset marker rather than becoming 0, which would be a
  // real minimum.
  EXPECT_EQ(element->minSize(Axis::kVertical), LayoutElement::kUnset);
  EXPECT_EQ(element->preferredSize(Axis::kVertical), 20);
  EXPECT_EQ(element->flexibleSize(Axis::kHorizontal), 2);
  EXPECT_TRUE(element->ignoreLayout());
  auto* collider = root_->GetComponent<BoxCollider2D>();
  EXPECT_EQ(collider->size(), (Vec2{3, 4}));
  EXPECT_EQ(collider->offset(), (Vec2{1, -1}));
  EXPECT_NE(root_->GetComponent<UIEventListener>(), nullptr);
}

// One malformed input; message_part is the text that the first reported error must contain, either
// the field's name or the bad value.
struct BadFieldsCase {
  const char* type;
  json fields;
  const char* message_part;
};

class InputComponentReadersErrorTest : public InputComponentReadersTest,
                                       public ::testing::WithParamInterface<BadFieldsCase> {};

TEST_P(InputComponentReadersErrorTest, ReportsBadFields) {
  // The errors are expected, so console output is muted. It is switched back on before the ASSERT
  // below, which would leave the test early and keep later tests silent.
  Log::SetConsoleEnabled(false);
  EXPECT_FALSE(Read(GetParam().type, GetParam().fields));
  Log::SetConsoleEnabled(true);
  // Must be an ASSERT, because front() on an empty list is undefined behaviour.
  ASSERT_FALSE(ctx_.errors().empty());
  EXPECT_NE(ctx_.errors().front().find(GetParam().message_part), std::string::npos)
      << ctx_.errors().front();
}

// Covers an array of the wrong length, unknown enum names, a path to no object, a path to an
// object without the needed component ("icon" has an Image but no ToggleGroup), a number out of
// range, and values of the wrong JSON type.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputComponentReadersErrorTest,
    ::testing::Values(
        BadFieldsCase{"HorizontalLayoutGroup", {{"padding", {1, 2}}}, "padding"},
        BadFieldsCase{"VerticalLayoutGroup", {{"childAlignment", "Middle"}}, "Middle"},
        BadFieldsCase{"Button", {{"targetGraphic", "label/missing"}}, "label/missing"},
        BadFieldsCase{"Toggle", {{"group", "icon"}}, "icon"},
        BadFieldsCase{"InputField", {{"characterLimit", -1}}, "characterLimit"},
        BadFieldsCase{"InputField", {{"contentType", "Password"}}, "Password"},
        BadFieldsCase{"ContentSizeFitter", {{"verticalFit", 3}}, "verticalFit"},
        BadFieldsCase{"BoxCollider2D", {{"size", 2}}, "size"}));

}  // namespace
}  // namespace engine
