#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TemplateNode.h"

namespace engine {

// A template file read and checked once, kept as data so that it can be instantiated many times.
struct TemplateSource {
  // Deepest nesting of JSON arrays and objects in a template file: each node takes two levels
  // (the node and its "children"), so this allows node trees 64 deep and component fields
  // nested a little below them.
  static constexpr int kMaxJsonDepth = 160;

  // The file as errors name it ("Prefabs/UI/Tip.json").
  std::string file;
  TemplateNode root;

  // Checks the structure of the node tree (component fields are left to the component readers).
  // Any problem of the JSON text (syntax, a number out of range, nesting beyond kMaxJsonDepth)
  // is an error with its line and column. On failure returns nullptr and appends "<file>:
  // <message>" lines to `errors`.
  static std::shared_ptr<const TemplateSource> Parse(std::string file, std::string_view text,
                                                     std::vector<std::string>& errors);
};

}  // namespace engine
