/*
 * Reads typed values out of template JSON, gathers error messages, and holds references to other
 * nodes until they can be looked up. Errors are collected instead of thrown, so one pass can
 * report several. SetCurrentNode must come before a node's fields are read, because Error and
 * ResolveLater both use the stored node path. SetRoot must come before ResolvePending, which
 * searches from that root.
 */
#include "engine/assets/TemplateContext.h"

#include <limits>

#include "engine/assets/Resources.h"
#include "engine/base/JsonReader.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

std::string Quoted(const char* key) {
  return std::string("\"") + key + "\"";
}

// Both size limits are inclusive, so equal limits demand an exact length.
bool IsNumberArray(const nlohmann::json& value, size_t min_size, size_t max_size) {
  if (!value.is_array() || value.size() < min_size || value.size() > max_size) return false;
  for (const auto& item : value)
    if (!JsonReader::IsFloatNumber(item)) return false;
  return true;
}

}  // namespace

TemplateContext::TemplateContext(Resources& resources, std::string file)
    : resources_(resources), file_(std::move(file)) {}

void TemplateContext::Error(const std::string& message) {
  // An error in node "Panel/Ok" of "a.json" reads "a.json: Panel/Ok: message"; with an empty node
  // path the middle part is dropped.
  errors_.push_back(file_ + ": " + (node_path_.empty() ? "" : node_path_ + ": ") + message);
}

void TemplateContext::SetCurrentNode(GameObject* node, std::string node_path) {
  current_node_ = node;
  node_path_ = std::move(node_path);
}

bool TemplateContext::ReadBool(const nlohmann::json& fields, const char* key, bool& out) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  // A JSON null counts as a present key, so it is an error here and does not keep the default.
  if (!it->is_boolean()) {
    Error(Quoted(key) + " must be true or false");
    return false;
  }
  out = it->get<bool>();
  return true;
}

bool TemplateContext::ReadInt(const nlohmann::json& fields, const char* key, int& out) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  // Unsigned values are compared as uint64_t, because 18446744073709551615 read as int64_t would
  // become -1 and pass. A value written as 2.0 is a float in JSON terms and is refused.
  bool fits =
      it->is_number_integer() &&
      (it->is_number_unsigned() ? it->get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()}
                                : it->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                      it->get<int64_t>() <= std::numeric_limits<int>::max());
  if (!fits) {
    Error(Quoted(key) + " must be an integer");
    return false;
  }
  out = it->get<int>();
  return true;
}

bool TemplateContext::ReadFloat(const nlohmann::json& fields, const char* key, float& out) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  if (!JsonReader::IsFloatNumber(*it)) {
    Error(Quoted(key) + " must be a number within the float range");
    return false;
  }
  out = it->get<float>();
  return true;
}

bool TemplateContext::ReadString(const nlohmann::json& fields, const char* key, std::string& out) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  if (!it->is_string()) {
    Error(Quoted(key) + " must be a string");
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool TemplateContext::ReadVec2(const nlohmann::json& fields, const char* key, Vec2& out) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  if (!IsNumberArray(*it, 2, 2)) {
    Error(Quoted(key) + " must be [x, y]");
    return false;
  }
  out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  return true;
}

bool TemplateContext::ReadColor(const nlohmann::json& fields, const char* key, Color& out) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  // Parsing goes into a local, so a bad string cannot leave `out` half changed.
  Color color;
  if (it->is_string() && Color::Parse(it->get_ref<const std::string&>().c_str(), color)) {
    out = color;
    return true;
  }
  // A string that failed to parse is no array, so it falls through to the error below.
  if (IsNumberArray(*it, 3, 4)) {
    const auto& v = *it;
    // Three numbers mean an opaque colour: [1, 0, 0] gets alpha 1.
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
           v.size() == 4 ? v[3].get<float>() : 1.f};
    return true;
  }
  Error(Quoted(key) + " must be a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1");
  return false;
}

bool TemplateContext::ReadSprite(const nlohmann::json& fields, const char* key,
                                 const Sprite*& out) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  // An explicit null removes the sprite, whereas an absent key keeps the one already in `out`.
  if (it->is_null()) {
    out = nullptr;
    return true;
  }
  if (!it->is_string()) {
    Error(Quoted(key) + " must be a sprite name \"atlas/name\" or null");
    return false;
  }
  const std::string& name = it->get_ref<const std::string&>();
  // The lookup may load the atlas and the sprite's page image, so a failed page also ends in the
  // "not found" error.
  const Sprite* sprite = resources_.LoadSprite(name);
  if (!sprite) {
    Error("sprite \"" + name + "\" for " + Quoted(key) + " not found");
    return false;
  }
  out = sprite;
  return true;
}

void TemplateContext::ResolveLater(std::string path, std::function<void(GameObject*)> apply) {
  // The node path is copied now, since it will name another node by the time the reference is
  // resolved.
  pending_.push_back({std::move(path), node_path_, std::move(apply)});
}

void TemplateContext::ResolvePending() {
  // The list is moved out so that a callback may call ResolveLater without disturbing this loop.
  // References added that way wait for another ResolvePending call.
  std::vector<PendingReference> pending = std::move(pending_);
  pending_.clear();
  for (auto& reference : pending) {
    // Errors from here on, the callback's too, name the node that asked for the reference.
    node_path_ = reference.from_node;
    GameObject* target = nullptr;
    // Without a root every reference is reported as not found, even the empty path.
    if (root_) target = reference.path.empty() ? root_ : root_->Find(reference.path);
    if (!target) Error("reference \"" + reference.path + "\" not found under the template root");
    // The callback runs even when the target is missing, so it must accept nullptr.
    reference.apply(target);
  }
}

}  // namespace engine
