#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Resources;
class TemplateContext;
struct TemplateNode;
struct TemplateOverride;

// Builds object trees from parsed templates. The tree is built detached from the scene, under an
// inactive holder, so that no component runs Awake or OnEnable before every field is read and
// every reference resolved; on success the root moves under its parent and takes its own active
// flag, on failure the whole partial tree is freed before anything ran.
class TemplateLoader {
 public:
  // Templates embedding templates, outermost included; deeper is an error.
  static constexpr size_t kMaxEmbeddingDepth = 16;

  explicit TemplateLoader(Resources& resources) : resources_(resources) {}

  // `parent` nullptr: a root of the current engine's scene. On failure returns nullptr and
  // appends "<file>: <message>" lines to `errors`.
  GameObject* Instantiate(std::string_view path, GameObject* parent,
                          std::vector<std::string>& errors);

 private:
  // Builds the template at `path` as the last child of `parent`, changed by the embedding node's
  // `overrides`. `embedding` is the context of the template that embeds it (nullptr for the
  // outermost one, which has no overrides).
  GameObject* BuildTemplate(const std::string& path, GameObject& parent, TemplateContext* embedding,
                            const std::vector<TemplateOverride>& overrides);
  GameObject* BuildNode(const TemplateNode& node, GameObject& parent, TemplateContext& ctx,
                        const std::string& parent_path);
  bool ReadComponents(const TemplateNode& node, GameObject& object, TemplateContext& ctx);
  std::string DescribeRecursion(const std::string& path) const;

  Resources& resources_;
  std::vector<std::string>* errors_ = nullptr;
  // Templates being built, outermost first.
  std::vector<std::string> open_templates_;
};

}  // namespace engine
