#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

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
};

}  // namespace engine
