#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class GameObject;
class Resources;
struct Sprite;

// State of one template instantiation, handed to component readers: where errors go, typed field
// readers, and references to other nodes resolved once the whole tree exists.
//
// Field readers leave `out` unchanged when the key is absent and return true; they return false
// (after reporting an error naming the file, the node and the key) when the value has the wrong
// type or form.
class TemplateContext {
 public:
  TemplateContext(Resources& resources, std::string file);

  Resources& resources() const { return resources_; }
  const std::string& file() const { return file_; }

  // Reports "<file>: <node path>: <message>". Any error makes the instantiation fail.
  void Error(const std::string& message);
  bool failed() const { return !errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }

  // The node being read, for error messages and relative references.
  void SetCurrentNode(GameObject* node, std::string node_path);
  GameObject* currentNode() const { return current_node_; }
  void SetRoot(GameObject* root) { root_ = root; }
  GameObject* root() const { return root_; }

  bool ReadBool(const nlohmann::json& fields, const char* key, bool& out);
  bool ReadInt(const nlohmann::json& fields, const char* key, int& out);
  bool ReadFloat(const nlohmann::json& fields, const char* key, float& out);
  bool ReadString(const nlohmann::json& fields, const char* key, std::string& out);
  // [x, y]
  bool ReadVec2(const nlohmann::json& fields, const char* key, Vec2& out);
  // "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1
  bool ReadColor(const nlohmann::json& fields, const char* key, Color& out);
  // "atlas/name"; a sprite that cannot be found is an error.
  bool ReadSprite(const nlohmann::json& fields, const char* key, const Sprite*& out);
  template <class E>
  bool ReadEnum(const nlohmann::json& fields, const char* key, E& out,
                std::initializer_list<std::pair<const char*, E>> names) {
    std::string text;
    if (!fields.contains(key)) return true;
    if (!ReadString(fields, key, text)) return false;
    for (const auto& [name, value] : names)
      if (text == name) {
        out = value;
        return true;
      }
    Error(std::string("unknown value \"") + text + "\" for \"" + key + "\"");
    return false;
  }

  // `path` is relative to the template root ("" is the root itself). The callback gets nullptr
  // after an error has been reported for a missing node.
  void ResolveLater(std::string path, std::function<void(GameObject*)> apply);
  // Called by the loader once the tree is complete.
  void ResolvePending();

 private:
  struct PendingReference {
    std::string path;
    std::string from_node;
    std::function<void(GameObject*)> apply;
  };

  Resources& resources_;
  std::string file_;
  std::string node_path_;
  GameObject* current_node_ = nullptr;
  GameObject* root_ = nullptr;
  std::vector<std::string> errors_;
  std::vector<PendingReference> pending_;
};

}  // namespace engine
