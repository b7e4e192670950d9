/*
 * Turns a parsed template into live objects by mutual recursion: BuildTemplate opens one template
 * and hands its root to BuildNode, which goes back to BuildTemplate when a node embeds another.
 * Each open template has its own TemplateContext, which collects its errors and resolves its
 * references at the end. A failure travels up as nullptr, and each embedding level adds a line
 * naming the template that failed. errors_ and open_templates_ are reset by Instantiate and shared
 * by the whole recursion, so one loader builds one tree at a time.
 */
#include "engine/assets/TemplateLoader.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateOverrides.h"
#include "engine/assets/TemplateSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// A key the template leaves out leaves the transform untouched, so an embedded root keeps what its
// own template set.
void ApplyRect(const TemplateNode::Rect& rect, RectTransform& transform) {
  if (rect.anchor_min) transform.SetAnchorMin(*rect.anchor_min);
  if (rect.anchor_max) transform.SetAnchorMax(*rect.anchor_max);
  if (rect.pivot) transform.SetPivot(*rect.pivot);
  if (rect.position) transform.SetAnchoredPosition(*rect.position);
  if (rect.size) transform.SetSizeDelta(*rect.size);
  if (rect.scale) transform.SetLocalScale(*rect.scale);
  if (rect.rotation) transform.SetLocalRotation(*rect.rotation);
}

// The node's own keys; for an embedding node they override the embedded root's.
void ApplySettings(const TemplateNode& node, GameObject& object) {
  if (node.name) object.SetName(*node.name);
  if (node.active) object.SetActive(*node.active);
  if (node.tag) object.SetTag(*node.tag);
  ApplyRect(node.rect, object.transform());
}

std::string TemplateFile(const std::string& path) {
  return path + ".json";
}

std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// Without a '/', rfind gives npos and npos + 1 wraps to 0, so "Tip" comes back whole; "UI/Tip"
// gives "Tip".
std::string LastPart(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

GameObject* TemplateLoader::Instantiate(std::string_view path, GameObject* parent,
                                        std::vector<std::string>& errors) {
  errors_ = &errors;
  open_templates_.clear();
  if (!parent && !Engine::HasCurrent()) {
    errors.push_back(TemplateFile(std::string(path)) + ": no parent and no engine scene");
    return nullptr;
  }
  Scene& scene = parent ? parent->scene() : Engine::Current().scene();
  // Never added to the scene and never active: nothing below it runs until it moves out.
  auto holder = std::make_unique<GameObject>(scene, "TemplateHolder");
  GameObject* root = BuildTemplate(std::string(path), *holder, nullptr, {});
  if (!root) return nullptr;
  bool active = root->activeSelf();
  // The root is switched off for the move and gets its own flag back last, so it becomes active
  // only in its final place.
  root->SetActive(false);
  root->SetParent(parent);
  root->SetActive(active);
  return root;
}

GameObject* TemplateLoader::BuildTemplate(const std::string& path, GameObject& parent,
                                          TemplateContext* embedding,
                                          const std::vector<TemplateOverride>& overrides) {
  if (std::find(open_templates_.begin(), open_templates_.end(), path) != open_templates_.end()) {
    // An empty open list contains no path, so the outermost template never gets here and
    // `embedding` is set; the depth check below relies on the same.
    embedding->Error("template \"" + path + "\" embeds itself (" + DescribeRecursion(path) + ")");
    return nullptr;
  }
  if (open_templates_.size() >= kMaxEmbeddingDepth) {
    embedding->Error("template \"" + path + "\" is embedded more than " +
                     std::to_string(kMaxEmbeddingDepth) + " templates deep");
    return nullptr;
  }
  // A null result with an unchanged error count is taken to mean a missing file; a grown count
  // means the file was found but is faulty.
  size_t errors_before = errors_->size();
  std::shared_ptr<const TemplateSource> source = resources_.LoadTemplate(path, *errors_);
  if (!source) {
    bool missing = errors_->size() == errors_before;
    if (embedding)
      embedding->Error((missing ? "missing template \"" : "error in template \"") + path + "\"");
    else if (missing)
      errors_->push_back(TemplateFile(path) + ": no such template in the asset roots");
    return nullptr;
  }
  // The cached source stays as read; the embedding node's overrides change a copy.
  TemplateNode overridden;
  if (!overrides.empty()) {
    overridden = source->root;
    std::string error;
    if (!ApplyTemplateOverrides(overridden, overrides, error)) {
      embedding->Error(error + " in template \"" + path + "\"");
      return nullptr;
    }
  }

  open_templates_.push_back(path);
  TemplateContext ctx(resources_, source->file);
  GameObject* root = BuildNode(overrides.empty() ? source->root : overridden, parent, ctx, "");
  // Runs after the last node is built, so a reference can name a node further down the template.
  if (root) ctx.ResolvePending();
  open_templates_.pop_back();

  // Inner templates append theirs first, so the list reads from the cause outward: the failing
  // template's own lines, then "error in template" for each one around it.
  errors_->insert(errors_->end(), ctx.errors().begin(), ctx.errors().end());
  // Resolving can fail after the root was built, so the context decides, not `root`.
  if (!ctx.failed()) return root;
  if (embedding) embedding->Error("error in template \"" + path + "\"");
  return nullptr;
}

GameObject* TemplateLoader::BuildNode(const TemplateNode& node, GameObject& parent,
                                      TemplateContext& ctx, const std::string& parent_path) {
  GameObject* object = nullptr;
  if (node.template_path.empty()) {
    // A plain node is sure to have a name here: the parser rejects one without it.
    object = parent.CreateChild(*node.name);
  } else {
    // Until the embedded root exists, errors name the node as the embedding entry does.
    ctx.SetCurrentNode(nullptr,
                       JoinPath(parent_path, node.name.value_or(LastPart(node.template_path))));
    object = BuildTemplate(node.template_path, parent, &ctx, node.overrides);
    if (!object) return nullptr;
  }
  // Settings come before the path is formed: a name given here renames an embedded root, and the
  // paths of errors and children must use the new name.
  ApplySettings(node, *object);
  // The first object to get here is the template's root; if the root node embeds another template,
  // that is the embedded root.
  if (!ctx.root()) ctx.SetRoot(object);
  std::string path = JoinPath(parent_path, object->name());
  ctx.SetCurrentNode(object, path);
  if (!ReadComponents(node, *object, ctx)) return nullptr;
  for (const TemplateNode& child : node.children)
    if (!BuildNode(child, *object, ctx, path)) return nullptr;
  return object;
}

bool TemplateLoader::ReadComponents(const TemplateNode& node, GameObject& object,
                                    TemplateContext& ctx) {
  for (const nlohmann::json& entry : node.components) {
    // The parser lets through only entries with a non-empty "type" string, which this unchecked
    // lookup needs.
    const std::string& type = entry["type"].get_ref<const std::string&>();
    const ComponentReader* reader = resources_.components().Find(type);
    if (!reader) {
      ctx.Error("unknown component \"" + type + "\"");
      return false;
    }
    bool read = false;
    try {
      read = (*reader)(object, entry, ctx);
    } catch (const std::exception& error) {
      // Readers work on outside data: a slip in one is a template error, not a crash.
      ctx.Error("component \"" + type + "\": " + error.what());
      return false;
    }
    // A reader may record an error and still return true, so the context is asked first; the
    // general message below is for a reader that failed without one.
    if (ctx.failed()) return false;
    if (!read) {
      ctx.Error("component \"" + type + "\" could not be read");
      return false;
    }
  }
  return true;
}

// With A, B and C open and B asked for again, the result is "B -> C -> B": the chain starts where
// the path was opened, not at the outermost template.
std::string TemplateLoader::DescribeRecursion(const std::string& path) const {
  std::string chain;
  auto first = std::find(open_templates_.begin(), open_templates_.end(), path);
  for (auto it = first; it != open_templates_.end(); ++it) chain += *it + " -> ";
  return chain + path;
}

}  // namespace engine
