#include "core/windows/WindowClasses.h"

#include "core/windows/UI_Loading.h"
#include "core/windows/UI_Setting.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateContext.h"

std::map<std::string, WindowClass>& WindowClasses::Table() {
  static std::map<std::string, WindowClass> table;
  return table;
}

const WindowClass* WindowClasses::Find(const std::string& name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

void WindowClasses::RegisterAll() {
  Register<UI_Loading>();
  Register<UI_Setting>();
}

void WindowClasses::RegisterTemplateReaders(engine::ComponentRegistry& registry) {
  for (const auto& [name, window_class] : Table()) {
    registry.Register(
        name, [add = window_class.add](engine::GameObject& object, const nlohmann::json& fields,
                                       engine::TemplateContext& ctx) {
          UIView* view = add(object);
          int layer = static_cast<int>(view->mLayer);
          if (!ctx.ReadInt(fields, "layer", layer)) return false;
          view->mLayer = static_cast<UILayer>(layer);
          return true;
        });
  }
}
