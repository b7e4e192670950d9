/*
 * Checks that template text nested too deeply is reported as one parse error with its position,
 * while a tree within the limit keeps all its levels. NestedNodes makes the input for both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TemplateSource.h"

namespace engine {
namespace {

// A node tree `levels` deep: {"name":"n","children":[{"name":"n","children":[...]}]}.
std::string NestedNodes(int levels) {
  // A level adds an object and an array, so 60 levels plus the leaf object nest 121 deep as JSON.
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
  text += R"({"name": "leaf"})";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text;
}

TEST(TemplateSourceTest, TemplateNestedTooDeepIsAnErrorNotACrash) {
  for (int levels : {100000, TemplateSource::kMaxJsonDepth}) {
    std::vector<std::string> errors;
    EXPECT_EQ(TemplateSource::Parse("Prefabs/Deep.json", NestedNodes(levels), errors), nullptr);
    ASSERT_EQ(errors.size(), 1u) << levels;
    EXPECT_NE(errors[0].find("Prefabs/Deep.json: line 1, column"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("nested deeper than"), std::string::npos) << errors[0];
  }
  std::vector<std::string> errors;
  auto source = TemplateSource::Parse("Prefabs/Deep.json", NestedNodes(60), errors);
  ASSERT_NE(source, nullptr) << testing::PrintToString(errors);
  const TemplateNode* node = &source->root;
  int depth = 0;
  // Follows the first child down to the leaf, one step per level.
  for (; !node->children.empty(); node = &node->children.front()) ++depth;
  EXPECT_EQ(depth, 60);
  EXPECT_EQ(node->name, "leaf");
}

}  // namespace
}  // namespace engine
