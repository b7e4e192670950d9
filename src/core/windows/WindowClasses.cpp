/*
 * Looks up window classes by name and lets templates attach them, both working from the table that
 * Register fills.
 */
#include "core/windows/WindowClasses.h"

#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateContext.h"

const WindowClass* WindowClasses::Find(const std::string& name) {
  const auto& table = std::as_const(table_).value();
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

void WindowClasses::RegisterTemplateReaders(engine::ComponentRegistry& registry) {
  for (const auto& [name, window_class] : std::as_const(table_).value()) {
    // The reader keeps its own copy of `add`, so it needs no table entry later. Classes registered
    // after this loop get no reader.
    registry.Register(
        name, [add = window_class.add](engine::GameObject& object, const nlohmann::json& fields,
                                       engine::TemplateContext& ctx) {
          UIView* view = add(object);
          // The component's own layer is the starting value.
          int layer = static_cast<int>(view->mLayer);
          if (!ctx.ReadInt(fields, "layer", layer)) return false;
          view->mLayer = static_cast<UILayer>(layer);
          return true;
        });
  }
}
