/*
 * Checks TemplateContext, which component readers use to pull typed fields out of JSON and to
 * report what is wrong with them. A read returns true and leaves its output alone when the key is
 * absent, fills it when the value fits, and otherwise returns false and adds an error. Errors open
 * with the template file and the node path given to SetCurrentNode. References take two steps:
 * ResolveLater queues a path with a callback, and ResolvePending looks the paths up under the
 * object given to SetRoot.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateContext.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using nlohmann::json;

class TemplateContextTest : public ::testing::Test {
 protected:
  // A null node is enough for the field reads, whose errors need only the path text.
  TemplateContextTest() { ctx_.SetCurrentNode(nullptr, "Root/Node"); }

  // Declared before ctx_, which is built from it: members are constructed in this order and
  // destroyed in reverse.
  Resources resources_{{TEST_DATA_DIR "/assets"}, ComponentRegistry{}};
  TemplateContext ctx_{resources_, "Prefabs/Test.json"};
};

TEST_F(TemplateContextTest, AbsentKeysLeaveValuesAlone) {
  json fields = json::object();
  // The values checked below start as something other than zero or empty, so a read that reset its
  // output would be caught.
  bool b = true;
  int i = 7;
  float f = 2.5f;
  std::string s = "keep";
  Vec2 v{1, 2};
  Color c{0.1f, 0.2f, 0.3f, 0.4f};
  const Sprite* sprite = nullptr;
  EXPECT_TRUE(ctx_.ReadBool(fields, "k", b));
  EXPECT_TRUE(ctx_.ReadInt(fields, "k", i));
  EXPECT_TRUE(ctx_.ReadFloat(fields, "k", f));
  EXPECT_TRUE(ctx_.ReadString(fields, "k", s));
  EXPECT_TRUE(ctx_.ReadVec2(fields, "k", v));
  EXPECT_TRUE(ctx_.ReadColor(fields, "k", c));
  EXPECT_TRUE(ctx_.ReadSprite(fields, "k", sprite));
  EXPECT_TRUE(b);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(f, 2.5f);
  EXPECT_EQ(s, "keep");
  EXPECT_EQ(v, Vec2(1, 2));
  EXPECT_EQ(c, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_FALSE(ctx_.failed());
}

TEST_F(TemplateContextTest, ReadsWellFormedValues) {
  // The value of f is written as an integer and must still be accepted as a float.
  json fields = json::parse(R"({"b": true, "i": -12, "f": 3, "s": "text", "v": [4.5, -1],
                                "hex": "#00ff00", "list": [0.5, 0.25, 1], "rgba": [1, 0, 0, 0.5],
                                "mode": "fast"})");
  bool b = false;
  int i = 0;
  float f = 0;
  std::string s;
  Vec2 v;
  Color hex, list, rgba;
  enum class Mode { kSlow, kFast } mode = Mode::kSlow;
  EXPECT_TRUE(ctx_.ReadBool(fields, "b", b));
  EXPECT_TRUE(ctx_.ReadInt(fields, "i", i));
  EXPECT_TRUE(ctx_.ReadFloat(fields, "f", f));
  EXPECT_TRUE(ctx_.ReadString(fields, "s", s));
  EXPECT_TRUE(ctx_.ReadVec2(fields, "v", v));
  EXPECT_TRUE(ctx_.ReadColor(fields, "hex", hex));
  EXPECT_TRUE(ctx_.ReadColor(fields, "list", list));
  EXPECT_TRUE(ctx_.ReadColor(fields, "rgba", rgba));
  EXPECT_TRUE(ctx_.ReadEnum(fields, "mode", mode, {{"slow", Mode::kSlow}, {"fast", Mode::kFast}}));
  EXPECT_TRUE(b);
  EXPECT_EQ(i, -12);
  EXPECT_EQ(f, 3.f);
  EXPECT_EQ(s, "text");
  EXPECT_EQ(v, Vec2(4.5f, -1));
  // Six hex digits carry no alpha, so it becomes 1, as it does for the three-number list. The
  // bytes 00, ff, 00 divided by 255 give 0, 1, 0.
  EXPECT_EQ(hex, (Color{0, 1, 0, 1}));
  EXPECT_EQ(list, (Color{0.5f, 0.25f, 1, 1}));
  EXPECT_EQ(rgba, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(mode, Mode::kFast);
  EXPECT_FALSE(ctx_.failed());
}

// One bad field: kind picks the read function, value is the JSON text to parse, and message is a
// part of the expected error.
struct WrongValue {
  const char* kind;
  const char* value;
  const char* message;
};

class TemplateContextWrongValueTest : public TemplateContextTest,
                                      public ::testing::WithParamInterface<WrongValue> {};

TEST_P(TemplateContextWrongValueTest, ReportsFileNodeAndKey) {
  const WrongValue& c = GetParam();
  // The value is parsed as JSON, so a string case carries its own inner quotes; without them the
  // float case would be the valid number 3.
  json fields = {{"key", json::parse(c.value)}};
  std::string kind = c.kind;
  // Nothing below looks at these outputs; only the result and the error text matter.
  bool b;
  int i;
  float f;
  std::string s;
  Vec2 v;
  Color color;
  const Sprite* sprite = nullptr;
  enum class Mode { kSlow } mode;
  // A kind not named in this chain falls through to ReadEnum, so a misspelt kind would test the
  // enum read instead.
  bool ok = kind == "bool"     ? ctx_.ReadBool(fields, "key", b)
            : kind == "int"    ? ctx_.ReadInt(fields, "key", i)
            : kind == "float"  ? ctx_.ReadFloat(fields, "key", f)
            : kind == "string" ? ctx_.ReadString(fields, "key", s)
            : kind == "vec2"   ? ctx_.ReadVec2(fields, "key", v)
            : kind == "color"  ? ctx_.ReadColor(fields, "key", color)
            : kind == "sprite" ? ctx_.ReadSprite(fields, "key", sprite)
                               : ctx_.ReadEnum(fields, "key", mode, {{"slow", Mode::kSlow}});
  EXPECT_FALSE(ok);
  ASSERT_EQ(ctx_.errors().size(), 1u);
  // With start position 0, rfind can match only at the beginning, so this is a starts-with check.
  EXPECT_EQ(ctx_.errors()[0].rfind("Prefabs/Test.json: Root/Node: ", 0), 0u) << ctx_.errors()[0];
  EXPECT_NE(ctx_.errors()[0].find(c.message), std::string::npos) << ctx_.errors()[0];
}

// 4000000000 is a whole number but exceeds the 32-bit int maximum of 2147483647, so it gets the
// same message as 1.5. A vector needs exactly two numbers, [1, 0] has too few for a colour, and
// #12345 is one digit short of the six in #00ff00.
INSTANTIATE_TEST_SUITE_P(
    Fields, TemplateContextWrongValueTest,
    ::testing::Values(WrongValue{"bool", "1", "\"key\" must be true or false"},
                      WrongValue{"int", "1.5", "\"key\" must be an integer"},
                      WrongValue{"int", "4000000000", "\"key\" must be an integer"},
                      WrongValue{"float", "\"3\"", "\"key\" must be a number"},
                      WrongValue{"string", "[]", "\"key\" must be a string"},
                      WrongValue{"vec2", "[1, 2, 3]", "\"key\" must be [x, y]"},
                      WrongValue{"vec2", "[1, \"2\"]", "\"key\" must be [x, y]"},
                      WrongValue{"color", "\"#12345\"", "\"key\" must be a colour"},
                      WrongValue{"color", "[1, 0]", "\"key\" must be a colour"},
                      WrongValue{"sprite", "\"Nowhere/none\"", "sprite \"Nowhere/none\""},
                      WrongValue{"sprite", "3", "\"key\" must be a sprite name"},
                      WrongValue{"enum", "\"quick\"", "unknown value \"quick\" for \"key\""}));

TEST_F(TemplateContextTest, ReferencesResolveAgainstTheRoot) {
  Scene scene;
  GameObject* root = scene.CreateObject("Root");
  GameObject* leaf = root->CreateChild("A")->CreateChild("B");
  ctx_.SetRoot(root);
  // These start values differ from the expected results, so a callback that did not run would
  // show.
  GameObject* to_root = leaf;
  GameObject* to_leaf = nullptr;
  GameObject* to_missing = root;
  // The empty path stands for the root itself.
  ctx_.ResolveLater("", [&](GameObject* o) { to_root = o; });
  ctx_.ResolveLater("A/B", [&](GameObject* o) { to_leaf = o; });
  // Set before the next reference is queued, so that its error names Root/A/B and not Root/Node.
  ctx_.SetCurrentNode(leaf, "Root/A/B");
  ctx_.ResolveLater("A/C", [&](GameObject* o) { to_missing = o; });
  // A failed lookup still runs its callback, with null, and adds an error.
  ctx_.ResolvePending();
  EXPECT_EQ(to_root, root);
  EXPECT_EQ(to_leaf, leaf);
  EXPECT_EQ(to_missing, nullptr);
  ASSERT_EQ(ctx_.errors().size(), 1u);
  EXPECT_EQ(ctx_.errors()[0],
            "Prefabs/Test.json: Root/A/B: reference \"A/C\" not found under the template root");
}

}  // namespace
}  // namespace engine
