/*
 * Feeds JSON fields to the registered "Text" reader and checks the component it adds to a scene
 * object. Good input is compared field by field, missing fields show the defaults, and bad input
 * has to report an error and leave the object without components. The registry, the resources and
 * the template context are shared through the fixture, whose Read runs the lookup and the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateContext.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using nlohmann::json;

// Members are initialised in declaration order, and the context is constructed from the resources,
// so resources_ has to stay declared above ctx_.
class TextComponentReadersTest : public ::testing::Test {
 protected:
  TextComponentReadersTest()
      : resources_({std::filesystem::path(TEST_DATA_DIR) / "text"}), ctx_(resources_, "test.json") {
    RegisterTextComponents(registry_);
    object_ = scene_.CreateObject("label");
    ctx_.SetCurrentNode(object_, "label");
  }

  // Returns the reader's own success flag. A missing reader is reported with ADD_FAILURE because
  // the ASSERT macros need a void function, and the early return avoids dereferencing null.
  bool Read(const json& fields) {
    const ComponentReader* reader = registry_.Find("Text");
    if (!reader) {
      ADD_FAILURE() << "no reader for Text";
      return false;
    }
    return (*reader)(*object_, fields, ctx_);
  }

  ComponentRegistry registry_;
  Resources resources_;
  TemplateContext ctx_;
  Scene scene_;
  GameObject* object_ = nullptr;
};

TEST_F(TextComponentReadersTest, ReadsEveryField) {
  // A braced list whose entries are all pairs starting with a string becomes a JSON object, while
  // {3, -5} becomes an array. That is how the shadow offset arrives as two numbers.
  ASSERT_TRUE(Read({{"text", "Level 3 – ยินดี"},
                    {"fontSize", 52},
                    {"style", "Bold"},
                    {"color", "#ff8000"},
                    {"alignment", "LowerRight"},
                    {"horizontalOverflow", "Overflow"},
                    {"verticalOverflow", "Overflow"},
                    {"lineSpacing", 1.25},
                    {"outlineColor", "#000000"},
                    {"outlineWidth", 4},
                    {"shadowColor", "#00000080"},
                    {"shadowOffset", {3, -5}},
                    {"bestFit", true},
                    {"minSize", 20},
                    {"maxSize", 60},
                    {"raycastTarget", true}}))
      << ::testing::PrintToString(ctx_.errors());
  auto* text = object_->GetComponent<Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "Level 3 – ยินดี");
  EXPECT_EQ(text->fontSize(), 52);
  EXPECT_EQ(text->fontStyle(), FontStyle::kBold);
  // The green byte of #ff8000 is hex 80, which is 128 of 255.
  EXPECT_NEAR(text->color().g, 128 / 255.f, 1e-6);
  EXPECT_EQ(text->alignment(), TextAlignment::kLowerRight);
  EXPECT_EQ(text->horizontalOverflow(), HorizontalOverflow::kOverflow);
  EXPECT_EQ(text->verticalOverflow(), VerticalOverflow::kOverflow);
  EXPECT_FLOAT_EQ(text->lineSpacing(), 1.25f);
  EXPECT_TRUE(text->hasOutline());
  EXPECT_FLOAT_EQ(text->outlineWidth(), 4.f);
  EXPECT_EQ(text->outlineColor(), Color::Black());
  EXPECT_TRUE(text->hasShadow());
  EXPECT_EQ(text->shadowOffset(), (Vec2{3, -5}));
  // With eight hex digits the last pair is alpha, here again 128 of 255.
  EXPECT_NEAR(text->shadowColor().a, 128 / 255.f, 1e-6);
  EXPECT_TRUE(text->bestFit());
  EXPECT_EQ(text->bestFitMinSize(), 20);
  EXPECT_EQ(text->bestFitMaxSize(), 60);
  EXPECT_TRUE(text->raycastTarget());
}

TEST_F(TextComponentReadersTest, DefaultsWithoutFields) {
  // An empty object must succeed: no field is required.
  ASSERT_TRUE(Read(json::object()));
  auto* text = object_->GetComponent<Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "");
  EXPECT_EQ(text->fontStyle(), FontStyle::kRegular);
  EXPECT_EQ(text->alignment(), TextAlignment::kUpperLeft);
  EXPECT_EQ(text->horizontalOverflow(), HorizontalOverflow::kWrap);
  EXPECT_EQ(text->verticalOverflow(), VerticalOverflow::kTruncate);
  EXPECT_FALSE(text->hasOutline());
  EXPECT_FALSE(text->hasShadow());
  EXPECT_FALSE(text->bestFit());
  EXPECT_FALSE(text->raycastTarget());
}

TEST_F(TextComponentReadersTest, AnOutlineColourAloneGivesADefaultWidth) {
  // One field is enough to switch each effect on: a colour without a width still gives a visible
  // outline, and an offset without a colour still gives a shadow.
  ASSERT_TRUE(Read({{"outlineColor", "#102030"}, {"shadowOffset", {1, -1}}}));
  auto* text = object_->GetComponent<Text>();
  EXPECT_TRUE(text->hasOutline());
  EXPECT_GT(text->outlineWidth(), 0.f);
  EXPECT_TRUE(text->hasShadow());
}

TEST_F(TextComponentReadersTest, EveryAlignmentNameIsRead) {
  const std::pair<const char*, TextAlignment> names[] = {
      {"UpperLeft", TextAlignment::kUpperLeft},       {"UpperCenter", TextAlignment::kUpperCenter},
      {"UpperRight", TextAlignment::kUpperRight},     {"MiddleLeft", TextAlignment::kMiddleLeft},
      {"MiddleCenter", TextAlignment::kMiddleCenter}, {"MiddleRight", TextAlignment::kMiddleRight},
      {"LowerLeft", TextAlignment::kLowerLeft},       {"LowerCenter", TextAlignment::kLowerCenter},
      {"LowerRight", TextAlignment::kLowerRight}};
  for (const auto& [name, alignment] : names) {
    // A fresh node for each name, so each lookup reads the one Text that this pass added.
    GameObject* node = scene_.CreateObject(name);
    ASSERT_TRUE((*registry_.Find("Text"))(*node, {{"alignment", name}}, ctx_)) << name;
    EXPECT_EQ(node->GetComponent<Text>()->alignment(), alignment) << name;
  }
}

// Adds a parameter to the plain fixture through WithParamInterface, so the tests above stay
// unparameterised while the error cases reuse the same setup and Read.
class TextComponentReadersErrorTest : public TextComponentReadersTest,
                                      public ::testing::WithParamInterface<const char*> {};

TEST_P(TextComponentReadersErrorTest, ReportsAndAddsNothing) {
  // The errors are expected, so the console is muted around the read. The check in between is an
  // EXPECT, which lets the test go on to switch the console back on when it fails.
  Log::SetConsoleEnabled(false);
  EXPECT_FALSE(Read(json::parse(GetParam())));
  Log::SetConsoleEnabled(true);
  EXPECT_TRUE(ctx_.failed());
  EXPECT_EQ(object_->components().size(), 0u);
}

// The cases cover wrong JSON types, a size of zero, a fractional size that must not be rounded,
// and names outside the accepted set. "Truncate" and "Wrap" are each given to the wrong axis, and
// a best-fit minimum of 30 above a maximum of 20 is refused although each number alone is valid.
INSTANTIATE_TEST_SUITE_P(Cases, TextComponentReadersErrorTest,
                         ::testing::Values(R"({"text": 12})", R"({"fontSize": 0})",
                                           R"({"fontSize": 1.5})", R"({"style": "Italic"})",
                                           R"({"alignment": "Middle"})",
                                           R"({"horizontalOverflow": "Truncate"})",
                                           R"({"verticalOverflow": "Wrap"})", R"({"color": "red"})",
                                           R"({"shadowOffset": 3})",
                                           R"({"bestFit": true, "minSize": 30, "maxSize": 20})",
                                           R"({"raycastTarget": "no"})"));

}  // namespace
}  // namespace engine
