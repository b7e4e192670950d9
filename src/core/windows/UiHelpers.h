#pragma once

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"

namespace engine {
class Button;
}

// Binds a click action followed by the click sound, so every bound button clicks audibly. Binding
// counts as the player acting for the stuck-screen report.
void AddClick(engine::Button& button, std::function<void()> action);
// Deactivates the button's object and re-activates it after `seconds` of real time.
void HideForSeconds(engine::Button& button, float seconds);

// Shows or hides a part that a template may lack.
inline void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// The component T on the child at `path` below `parent`, or nullptr.
template <class T>
T* FindChild(engine::GameObject& parent, const std::string& path) {
  engine::GameObject* child = parent.Find(path);
  return child ? child->GetComponent<T>() : nullptr;
}
