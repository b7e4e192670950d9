/*
 * Maps component type names to the functions that build them, and fills the map with the engine's
 * own readers.
 */
#include "engine/assets/ComponentRegistry.h"

namespace engine {

// Registering a type again replaces its earlier reader.
void ComponentRegistry::Register(std::string type, ComponentReader reader) {
  readers_[std::move(type)] = std::move(reader);
}

// The map's std::less<> lets a string_view be looked up without building a std::string.
const ComponentReader* ComponentRegistry::Find(std::string_view type) const {
  auto it = readers_.find(type);
  return it == readers_.end() ? nullptr : &it->second;
}

void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterVisualComponents(registry);
  RegisterTextComponents(registry);
  RegisterInputComponents(registry);
  RegisterAnimationComponents(registry);
  RegisterAudioComponents(registry);
}

}  // namespace engine
