#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/controller/GameStatic.h"
#include "core/controller/TypeName.h"
#include "core/windows/UIView.h"
#include "engine/scene/GameObject.h"

namespace engine {
class ComponentRegistry;
}

// The window classes by name, so that a name from data (a table row, a template) finds its class.
struct WindowClass {
  std::string name;
  std::function<UIView*(engine::GameObject&)> find;
  std::function<UIView*(engine::GameObject&)> add;
};

// The table of window classes. Each subsystem registers its own windows at start-up (core through
// CoreWindows::Register); the table belongs to one game.
class WindowClasses {
 public:
  template <class T>
  static void Register() {
    const std::string& name = TypeName<T>();
    table_.value()[name] =
        WindowClass{name, [](engine::GameObject& o) -> UIView* { return o.GetComponent<T>(); },
                    [](engine::GameObject& o) -> UIView* { return o.AddComponent<T>(); }};
  }
  static const WindowClass* Find(const std::string& name);
  // Lets templates carry a window component by its class name, with its "layer" field.
  static void RegisterTemplateReaders(engine::ComponentRegistry& registry);

 private:
  static inline GameStatic<std::map<std::string, WindowClass>> table_;
};
