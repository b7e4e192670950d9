/*
 * Turns the text of a template file into a tree of TemplateNodes, checking its shape on the way.
 * Parse reads the JSON, then ParseNode walks the document, reaching nested nodes through
 * ParseChildren and the nodes that overrides add through ParseOverrides. A failed check records
 * one line through Fail, and its callers pass the false straight up, so a bad file yields one
 * error and no source. TemplateLoader and the override code rely on what is ensured here, such as
 * names on plain nodes and types on components.
 */
#include "engine/assets/TemplateSource.h"

#include <algorithm>
#include <span>

#include "engine/assets/Resources.h"
#include "engine/base/JsonReader.h"

namespace engine {

namespace {

using nlohmann::json;

// A key outside these lists is an error, so a new key must be added here as well as read in
// ParseNode, ParseChange or ParseRect.
constexpr const char* kNodeKeys[] = {"name",       "active",   "tag",      "rect",
                                     "components", "children", "template", "overrides"};
// Without "template" and "overrides": an override changes a node but cannot make it embed another
// template.
constexpr const char* kOverrideKeys[] = {"name", "active", "tag", "rect", "components", "children"};
constexpr const char* kRectKeys[] = {"anchorMin", "anchorMax", "pivot",   "pos",
                                     "size",      "scale",     "rotation"};

// Reads a template's JSON node tree into TemplateNodes, reporting the first problem found with the
// path of the node it is in.
class TemplateParser {
 public:
  TemplateParser(const std::string& file, std::vector<std::string>& errors)
      : file_(file), errors_(errors) {}

  bool ParseNode(const json& value, const std::string& path, TemplateNode& out) {
    if (!value.is_object()) return Fail(path, "a node must be an object");
    if (!CheckKeys(value, kNodeKeys, path, "node")) return false;
    // Read before the name and the overrides, since both of those checks depend on whether this
    // node embeds a template.
    if (!ParseTemplatePath(value, path, out.template_path)) return false;
    if (!ParseOptional(value, "name", &json::is_string, "a string", path, out.name)) return false;
    // An embedding node may go unnamed and keep the embedded root's name; a plain one has nothing
    // to take a name from.
    if (!out.name && out.template_path.empty()) return Fail(path, "a node needs a \"name\"");
    // '/' separates the names in override paths, so a name holding one could not be reached by
    // them.
    if (out.name && (out.name->empty() || out.name->find('/') != std::string::npos))
      return Fail(path, "\"name\" must be a non-empty name without '/'");
    if (!ParseOptional(value, "active", &json::is_boolean, "true or false", path, out.active))
      return false;
    if (!ParseOptional(value, "tag", &json::is_string, "a string", path, out.tag)) return false;
    if (auto it = value.find("rect"); it != value.end() && !ParseRect(*it, path, out.rect))
      return false;
    if (auto it = value.find("components");
        it != value.end() && !ParseComponents(*it, path, out.components))
      return false;
    if (auto it = value.find("overrides"); it != value.end() && !ParseOverrides(*it, path, out))
      return false;
    if (auto it = value.find("children"); it != value.end())
      return ParseChildren(*it, path, out.children);
    return true;
  }

 private:
  // "overrides": {"<path below the embedded root>": {<the keys of a node but "template">}, ...}
  bool ParseOverrides(const json& value, const std::string& path, TemplateNode& out) {
    if (out.template_path.empty()) return Fail(path, "\"overrides\" needs a \"template\"");
    if (!value.is_object()) return Fail(path, "\"overrides\" must be an object");
    for (const auto& item : value.items()) {
      // Joined to the node's path, so an error inside reads like: Tip.json: Tip: override
      // "Body/Icon": "active" must be true or false.
      std::string where = (path.empty() ? "" : path + ": ") + "override \"" + item.key() + "\"";
      if (!IsOverridePath(item.key()))
        return Fail(where, "an override path is \"\" or names separated by '/'");
      TemplateOverride entry{item.key(), {}};
      if (!ParseChange(item.value(), where, entry.change)) return false;
      out.overrides.push_back(std::move(entry));
    }
    return true;
  }

  // Accepts "", "A" and "A/B"; rejects "/A", "A/" and "A//B", which have an empty part that names
  // no node. The empty test comes first because front and back need a character.
  static bool IsOverridePath(const std::string& path) {
    return path.empty() ||
           (path.front() != '/' && path.back() != '/' && path.find("//") == std::string::npos);
  }

  // Works like ParseNode but demands no name, since an absent key means the node keeps its value.
  // Children given here go through ParseNode, so they must be complete nodes and may embed
  // templates themselves.
  bool ParseChange(const json& value, const std::string& path, TemplateNode& out) {
    if (!value.is_object()) return Fail(path, "an override must be an object");
    if (!CheckKeys(value, kOverrideKeys, path, "override")) return false;
    if (!ParseOptional(value, "name", &json::is_string, "a string", path, out.name)) return false;
    if (out.name && (out.name->empty() || out.name->find('/') != std::string::npos))
      return Fail(path, "\"name\" must be a non-empty name without '/'");
    if (!ParseOptional(value, "active", &json::is_boolean, "true or false", path, out.active) ||
        !ParseOptional(value, "tag", &json::is_string, "a string", path, out.tag))
      return false;
    if (auto it = value.find("rect"); it != value.end() && !ParseRect(*it, path, out.rect))
      return false;
    if (auto it = value.find("components");
        it != value.end() && !ParseComponents(*it, path, out.components))
      return false;
    if (auto it = value.find("children"); it != value.end())
      return ParseChildren(*it, path, out.children);
    return true;
  }

  // Returns false so that a check can report and leave in one statement. The path part drops out
  // of the line when it is empty.
  bool Fail(const std::string& path, const std::string& message) {
    errors_.push_back(file_ + ": " + (path.empty() ? "" : path + ": ") + message);
    return false;
  }

  // Catches misspelt keys, which would otherwise be ignored without a word.
  bool CheckKeys(const json& object, std::span<const char* const> allowed, const std::string& path,
                 const char* what) {
    for (const auto& item : object.items()) {
      const std::string& key = item.key();
      if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return key == k; }))
        return Fail(path, "unknown " + std::string(what) + " key \"" + key + "\"");
    }
    return true;
  }

  // An absent key leaves `out` unset and counts as success. A value of the wrong kind is an error,
  // and so is null, which none of the kinds asked for here accepts.
  template <class T>
  bool ParseOptional(const json& object, const char* key, bool (json::*is_kind)() const noexcept,
                     const char* kind, const std::string& path, std::optional<T>& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!((*it).*is_kind)()) return Fail(path, "\"" + std::string(key) + "\" must be " + kind);
    out = it->template get<T>();
    return true;
  }

  bool ParseTemplatePath(const json& object, const std::string& path, std::string& out) {
    auto it = object.find("template");
    if (it == object.end()) return true;
    // The string test must come first: get_ref throws on a value of another type.
    if (!it->is_string() || !Resources::IsValidPath(it->get_ref<const std::string&>()))
      return Fail(path,
                  "\"template\" must be a relative resource path without \".\" or \"..\" parts");
    out = it->get<std::string>();
    return true;
  }

  bool ParseVec2(const json& rect, const char* key, const std::string& path,
                 std::optional<Vec2>& out) {
    auto it = rect.find(key);
    if (it == rect.end()) return true;
    // The size is tested before the elements, so both indexes lie within the array.
    if (!it->is_array() || it->size() != 2 || !JsonReader::IsFloatNumber((*it)[0]) ||
        !JsonReader::IsFloatNumber((*it)[1]))
      return Fail(path, "\"rect." + std::string(key) + "\" must be [x, y] within the float range");
    out = Vec2{(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
  }

  bool ParseRect(const json& value, const std::string& path, TemplateNode::Rect& out) {
    if (!value.is_object()) return Fail(path, "\"rect\" must be an object");
    if (!CheckKeys(value, kRectKeys, path, "rect")) return false;
    if (!ParseVec2(value, "anchorMin", path, out.anchor_min) ||
        !ParseVec2(value, "anchorMax", path, out.anchor_max) ||
        !ParseVec2(value, "pivot", path, out.pivot) ||
        !ParseVec2(value, "pos", path, out.position) || !ParseVec2(value, "size", path, out.size) ||
        !ParseVec2(value, "scale", path, out.scale))
      return false;
    // ParseOptional checks only that the value is a number. The range is tested before it, because
    // converting a double beyond the float range to float is undefined.
    if (auto it = value.find("rotation"); it != value.end() && !JsonReader::IsFloatNumber(*it))
      return Fail(path, "\"rect.rotation\" must be a number within the float range");
    return ParseOptional(value, "rotation", &json::is_number, "a number", path, out.rotation);
  }

  // Each stored entry has a non-empty "type" string; ReadComponents and FindComponent look it up
  // without checking.
  bool ParseComponents(const json& value, const std::string& path, std::vector<json>& out) {
    if (!value.is_array()) return Fail(path, "\"components\" must be an array");
    for (const json& entry : value) {
      auto type = entry.is_object() ? entry.find("type") : entry.end();
      if (!entry.is_object() || type == entry.end() || !type->is_string() ||
          type->get_ref<const std::string&>().empty())
        return Fail(path, "a component must be an object with a \"type\" string");
      out.push_back(entry);
    }
    return true;
  }

  bool ParseChildren(const json& value, const std::string& path, std::vector<TemplateNode>& out) {
    if (!value.is_array()) return Fail(path, "\"children\" must be an array");
    // Sized once up front, so each child is filled in place and no finished subtree is moved as
    // the list grows.
    out.resize(value.size());
    for (size_t i = 0; i < value.size(); ++i)
      if (!ParseNode(value[i], ChildPath(path, value[i], i), out[i])) return false;
    return true;
  }

  // Runs before the child is checked, so it must cope with any value: one that is not an object or
  // has no string "name" is shown by its position. A nameless second child of Tip becomes
  // "Tip/children[1]".
  static std::string ChildPath(const std::string& parent, const json& child, size_t index) {
    std::string segment = "children[" + std::to_string(index) + "]";
    if (auto it = child.is_object() ? child.find("name") : child.end();
        it != child.end() && it->is_string())
      segment = it->get<std::string>();
    return parent.empty() ? segment : parent + "/" + segment;
  }

  // Held by reference, so the parser must not outlive the file name or the error list.
  const std::string& file_;
  std::vector<std::string>& errors_;
};

// The document is still unchecked here; a root without a string "name" gives "", which Fail leaves
// out of its line.
std::string RootPath(const json& root) {
  auto it = root.is_object() ? root.find("name") : root.end();
  return it != root.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<const TemplateSource> TemplateSource::Parse(std::string file, std::string_view text,
                                                            std::vector<std::string>& errors) {
  std::string error;
  auto document =
      JsonReader::Parse<json>(text, error, {.ignore_comments = true, .max_depth = kMaxJsonDepth});
  if (!document) {
    errors.push_back(file + ": " + error);
    return nullptr;
  }
  auto source = std::make_shared<TemplateSource>();
  source->file = std::move(file);
  // Bound to source->file, since `file` was just moved from.
  TemplateParser parser(source->file, errors);
  // A half-filled source is dropped on failure, so the caller gets a complete tree or nothing.
  if (!parser.ParseNode(*document, RootPath(*document), source->root)) return nullptr;
  return source;
}

}  // namespace engine
