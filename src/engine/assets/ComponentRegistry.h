#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class TemplateContext;

// Builds a component on `object` from the "fields" of a template's component entry. Returns
// false after reporting the problem through the context.
using ComponentReader =
    std::function<bool(GameObject& object, const nlohmann::json& fields, TemplateContext& ctx)>;

// Component types that templates may name, by their "type" text.
class ComponentRegistry {
 public:
  void Register(std::string type, ComponentReader reader);
  const ComponentReader* Find(std::string_view type) const;

 private:
  std::map<std::string, ComponentReader, std::less<>> readers_;
};

// The engine's own component readers, one registration function per module.
void RegisterEngineComponents(ComponentRegistry& registry);
// ui: Canvas, Image, RectHoleImage, Mask, CanvasGroup
void RegisterVisualComponents(ComponentRegistry& registry);
void RegisterTextComponents(ComponentRegistry& registry);   // ui: Text
void RegisterInputComponents(ComponentRegistry& registry);  // ui: Button, Toggle, InputField, ...
void RegisterAnimationComponents(ComponentRegistry& registry);  // anim: Animator, ParticleBurst
void RegisterAudioComponents(ComponentRegistry& registry);      // assets: AudioSource

}  // namespace engine
