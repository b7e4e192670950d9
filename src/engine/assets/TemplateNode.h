#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct TemplateOverride;

// One node of a parsed template: the object's own settings, its component entries (kept as the
// JSON objects the component readers receive) and its children. A node that names another
// template embeds that template's root instead, with the keys given here overriding it and the
// components and children given here appended to it.
struct TemplateNode {
  // Only the keys the template gives; the rest keep RectTransform's defaults (or the embedded
  // template's values).
  struct Rect {
    std::optional<Vec2> anchor_min;
    std::optional<Vec2> anchor_max;
    std::optional<Vec2> pivot;
    std::optional<Vec2> position;
    std::optional<Vec2> size;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
  };

  std::optional<std::string> name;
  std::optional<bool> active;
  std::optional<std::string> tag;
  Rect rect;
  std::vector<nlohmann::json> components;
  std::vector<TemplateNode> children;
  // Resource path of the embedded template; empty for a plain node.
  std::string template_path;
  // Changes to nodes inside the embedded template, applied in order before it is built.
  std::vector<TemplateOverride> overrides;
};

// A change to one node inside an embedded template, found by the names on its path below the
// embedded root ("" is the root itself). The change's name renames the node, its active flag, tag
// and rect keys replace the node's, each of its component entries replaces the fields it gives of
// the node's first component of that type (or is added when the node has none), and its children
// are appended.
struct TemplateOverride {
  std::string path;
  TemplateNode change;
};

}  // namespace engine
