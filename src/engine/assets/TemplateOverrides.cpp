/*
 * Edits a node tree in place before any object is built from it. Each override path is split into
 * names and followed down through the children, and the node it ends at takes the change. Where no
 * child matches below an embedding node, the rest of the path is stored in that node's own
 * overrides. Each override sees the tree as the earlier ones left it, with their new names and
 * children.
 */
#include "engine/assets/TemplateOverrides.h"

#include <algorithm>
#include <span>

namespace engine {

namespace {

using nlohmann::json;

// "A/B" gives "A" and "B"; "" gives no parts, which ApplyOverride takes as the root itself. After
// the last '/', find returns npos, which min turns into the end of the string.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  for (size_t start = 0; start < path.size();) {
    size_t end = std::min(path.find('/', start), path.size());
    parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string JoinPath(std::span<const std::string> parts) {
  std::string path;
  for (const std::string& part : parts) path += (path.empty() ? "" : "/") + part;
  return path;
}

void ReplaceRect(TemplateNode::Rect& rect, const TemplateNode::Rect& change) {
  if (change.anchor_min) rect.anchor_min = change.anchor_min;
  if (change.anchor_max) rect.anchor_max = change.anchor_max;
  if (change.pivot) rect.pivot = change.pivot;
  if (change.position) rect.position = change.position;
  if (change.size) rect.size = change.size;
  if (change.scale) rect.scale = change.scale;
  if (change.rotation) rect.rotation = change.rotation;
}

json* FindComponent(std::vector<json>& components, const json& type) {
  auto it = std::find_if(components.begin(), components.end(),
                         [&](const json& entry) { return entry["type"] == type; });
  return it == components.end() ? nullptr : &*it;
}

// A component entry the node itself does not carry goes to the root of the template it embeds,
// whose own component of that type it changes.
void ChangeComponent(TemplateNode& node, const json& entry) {
  if (json* own = FindComponent(node.components, entry["type"])) {
    // Replaces top-level fields only: an object or array given for a field takes the place of the
    // whole old value.
    own->update(entry);
  } else if (!node.template_path.empty()) {
    // The path stays empty, which means the embedded root. Added last, this entry wins over the
    // node's earlier overrides of the same field.
    TemplateOverride to_root;
    to_root.change.components.push_back(entry);
    node.overrides.push_back(std::move(to_root));
  } else {
    node.components.push_back(entry);
  }
}

void ChangeNode(TemplateNode& node, const TemplateNode& change) {
  if (change.name) node.name = change.name;
  if (change.active) node.active = change.active;
  if (change.tag) node.tag = change.tag;
  ReplaceRect(node.rect, change.rect);
  for (const json& entry : change.components) ChangeComponent(node, entry);
  node.children.insert(node.children.end(), change.children.begin(), change.children.end());
}

// Of several children with one name the first is taken. A child without a name key, which only an
// embedding node may be, matches nothing.
TemplateNode* FindChild(TemplateNode& node, const std::string& name) {
  auto it = std::find_if(node.children.begin(), node.children.end(),
                         [&](const TemplateNode& child) { return child.name == name; });
  return it == node.children.end() ? nullptr : &*it;
}

// `parts` is the override's path; the first `depth` of them led to `node`.
bool ApplyOverride(TemplateNode& node, std::span<const std::string> parts, size_t depth,
                   const TemplateOverride& wanted, std::string& error) {
  if (depth == parts.size()) {
    ChangeNode(node, wanted.change);
    return true;
  }
  if (TemplateNode* child = FindChild(node, parts[depth]))
    return ApplyOverride(*child, parts, depth + 1, wanted, error);
  if (!node.template_path.empty()) {
    // With the path "A/B/C", where A embeds a template and has no child B of its own, depth is 1
    // here and "B/C" is stored on A.
    node.overrides.push_back({JoinPath(parts.subspan(depth)), wanted.change});
    return true;
  }
  std::string parent = depth == 0 ? "the root" : "\"" + JoinPath(parts.first(depth)) + "\"";
  error = "override \"" + wanted.path + "\": " + parent + " has no child \"" + parts[depth] + "\"";
  return false;
}

}  // namespace

bool ApplyTemplateOverrides(TemplateNode& root, const std::vector<TemplateOverride>& overrides,
                            std::string& error) {
  // Stops at the first bad path with the earlier changes already made, so on failure the caller
  // must drop the tree.
  for (const TemplateOverride& wanted : overrides) {
    std::vector<std::string> parts = SplitPath(wanted.path);
    if (!ApplyOverride(root, parts, 0, wanted, error)) return false;
  }
  return true;
}

}  // namespace engine
