// Overrides of an embedding node change the fields, names, rects and children of nodes inside the
// template it embeds, through any number of embedded templates.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateContext.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Remembers the fields its template entry gave.
class Tag : public Component {
 public:
  // Both defaults match what TagAt returns on a failed lookup, so a field that no template entry
  // gives reads as empty text and size 0.
  std::string text;
  int size = 0;
};

// Has no fields: its mere presence on a node shows that an override added a component.
class Extra : public Component {};

// Builds the component table the fixture hands to Resources. A factory adds its component to the
// object and returns whether the entry's fields could be read; Extra reads none and returns true.
ComponentRegistry OverrideTestComponents() {
  ComponentRegistry registry;
  registry.Register(
      "Tag", [](GameObject& object, const nlohmann::json& fields, TemplateContext& ctx) {
        // A call adds a new Tag, so an override that ran the factory again, instead of changing
        // the fields of the existing entry, would leave two Tags for TagAt to notice.
        auto* tag = object.AddComponent<Tag>();
        // The && stops at the first failed read: size is not read once text has failed.
        return ctx.ReadString(fields, "text", tag->text) && ctx.ReadInt(fields, "size", tag->size);
      });
  registry.Register("Extra", [](GameObject& object, const nlohmann::json&, TemplateContext&) {
    object.AddComponent<Extra>();
    return true;
  });
  return registry;
}

class TemplateOverridesTest : public ::testing::Test {
 protected:
  // The switch belongs to Log and not to the fixture, so TearDown must turn it on again for the
  // tests that follow.
  void SetUp() override { Log::SetConsoleEnabled(false); }
  void TearDown() override { Log::SetConsoleEnabled(true); }

  GameObject* Build(const char* path) {
    std::string error;
    GameObject* built = resources_.Instantiate(path, parent_, &error);
    // A fatal ASSERT needs a function returning void, so a failed build is only recorded here and
    // null still goes back to the caller.
    EXPECT_NE(built, nullptr) << error;
    return built;
  }
  // An empty path means root itself, any other path goes through Find. A missing node or Tag is
  // recorded as a failure, and the caller still gets a Tag it can read.
  static const Tag& TagAt(GameObject* root, const char* path) {
    GameObject* node = path[0] ? root->Find(path) : root;
    // Static because the function returns a reference, which must stay valid after the call.
    static const Tag none;
    if (!node || !node->GetComponent<Tag>()) {
      ADD_FAILURE() << "no Tag at \"" << path << "\"";
      return none;
    }
    EXPECT_EQ(node->GetComponents<Tag>().size(), 1u) << "an override must not add a second Tag";
    return *node->GetComponent<Tag>();
  }

  Resources resources_{{TEST_DATA_DIR "/assets"}, OverrideTestComponents()};
  Scene scene_;
  // Members are initialised in declaration order, so scene_ has to stay above parent_.
  GameObject* parent_ = scene_.CreateObject("Parent");
};

TEST_F(TemplateOverridesTest, ChangesOnlyTheGivenFieldsAndTheOuterTemplateWins) {
  GameObject* dialog = Build("Prefabs/Overrides/Dialog");
  ASSERT_NE(dialog, nullptr);
  GameObject* ok = dialog->Find("Ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(TagAt(ok, "").text, "red");  // from RedButton
  EXPECT_EQ(TagAt(ok, "").size, 1);      // from Button
  EXPECT_EQ(TagAt(ok, "Label").text, "OK");
  EXPECT_EQ(TagAt(ok, "Label").size, 30);
  EXPECT_EQ(ok->transform().anchoredPosition(), Vec2(0, -100));
  EXPECT_EQ(ok->transform().sizeDelta(), Vec2(200, 60));
}

TEST_F(TemplateOverridesTest, RenamesDeactivatesResizesAndAddsComponents) {
  GameObject* ok = Build("Prefabs/Overrides/Dialog")->Find("Ok");
  ASSERT_NE(ok, nullptr);
  // After the rename the node answers only to its new name; its Tag text is still the one expected
  // of the icon.
  EXPECT_EQ(ok->Find("Icon"), nullptr);
  GameObject* glyph = ok->Find("Glyph");
  ASSERT_NE(glyph, nullptr);
  EXPECT_FALSE(glyph->activeSelf());
  EXPECT_EQ(glyph->transform().sizeDelta(), Vec2(40, 40));
  EXPECT_EQ(TagAt(ok, "Glyph").text, "icon");
  EXPECT_NE(ok->GetComponent<Extra>(), nullptr);
}

TEST_F(TemplateOverridesTest, PathsReachIntoNestedTemplatesAndChildrenAreAppended) {
  GameObject* window = Build("Prefabs/Overrides/Window");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TagAt(window, "Close/Label").text, "x");
  EXPECT_EQ(TagAt(window, "Close/Label").size, 3);
  EXPECT_EQ(window->Find("Close")->transform().anchoredPosition(), Vec2(400, 500));
  EXPECT_EQ(window->Find("Title")->transform().sizeDelta(), Vec2(500, 90));
  EXPECT_EQ(window->Find("Title")->transform().anchoredPosition(), Vec2(0, 300));
  // Collects the names in child order, because the appended children must come after those of the
  // embedded template and not merely exist.
  std::vector<std::string> names;
  for (size_t i = 0; i < window->childCount(); ++i) names.push_back(window->GetChild(i)->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Title", "Close", "Body", "Footer"}));
}

// Builds the two templates with overrides first and Button last from the same Resources. An
// override written into shared template data, instead of applied to one build, would show up in
// the plain Button.
TEST_F(TemplateOverridesTest, EmbeddedTemplatesStayAsWritten) {
  Build("Prefabs/Overrides/Dialog");
  Build("Prefabs/Overrides/Window");
  GameObject* button = Build("Prefabs/Overrides/Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(TagAt(button, "").text, "button");
  EXPECT_EQ(TagAt(button, "Label").text, "label");
  EXPECT_EQ(TagAt(button, "Label").size, 3);
  ASSERT_NE(button->Find("Icon"), nullptr);
  EXPECT_EQ(button->GetComponent<Extra>(), nullptr);
}

struct OverrideFailure {
  const char* name;
  const char* path;
  // Each entry must occur somewhere in the error text; the order of the entries is not checked.
  std::vector<const char*> expected_lines;
};

// A separate class keeps the tests above free of a parameter while the failure cases reuse their
// fixture.
class TemplateOverrideFailureTest : public TemplateOverridesTest,
                                    public ::testing::WithParamInterface<OverrideFailure> {};

TEST_P(TemplateOverrideFailureTest, ReportsTheOverrideAndBuildsNothing) {
  std::string error;
  EXPECT_EQ(resources_.Instantiate(GetParam().path, parent_, &error), nullptr);
  for (const char* line : GetParam().expected_lines)
    EXPECT_NE(error.find(line), std::string::npos) << "missing \"" << line << "\" in:\n" << error;
  // Nodes made before the error was found must not be left under the parent.
  EXPECT_EQ(parent_->childCount(), 0u);
}

// MissingNestedNode expects two messages: one naming the file whose override failed, Panel.json,
// and one naming the file that embeds it. The final lambda turns the name field into the test
// name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Errors, TemplateOverrideFailureTest,
    ::testing::Values(
        OverrideFailure{"MissingNode",
                        "Prefabs/Overrides/MissingNode",
                        {"Prefabs/Overrides/MissingNode.json: Panel: override \"Header/Label\": "
                         "the root has no child \"Header\" in template "
                         "\"Prefabs/Overrides/Panel\""}},
        OverrideFailure{"MissingNestedNode",
                        "Prefabs/Overrides/MissingNestedNode",
                        {"Prefabs/Overrides/Panel.json: Panel/Close: override \"Caption\": the "
                         "root has no child \"Caption\" in template \"Prefabs/Overrides/Button\"",
                         "Prefabs/Overrides/MissingNestedNode.json: Panel: error in template "
                         "\"Prefabs/Overrides/Panel\""}},
        OverrideFailure{"WithoutTemplate",
                        "Prefabs/Overrides/OverridesWithoutTemplate",
                        {"OverridesWithoutTemplate.json: Plain: \"overrides\" needs a "
                         "\"template\""}},
        OverrideFailure{"EmptyPathPart",
                        "Prefabs/Overrides/EmptyPathPart",
                        {"EmptyPathPart.json: override \"Close//Label\": an override path is "
                         "\"\" or names separated by '/'"}},
        OverrideFailure{"TemplateInOverride",
                        "Prefabs/Overrides/TemplateInOverride",
                        {"TemplateInOverride.json: override \"Title\": unknown override key "
                         "\"template\""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
