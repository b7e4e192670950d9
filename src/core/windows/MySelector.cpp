/*
 * Reports to MonetisationLink that the keyboard is about to open whenever the field is selected.
 * The template reader attaches the component by name and reads nothing from the JSON.
 */
#include "core/windows/MySelector.h"

#include <nlohmann/json.hpp>

#include "core/controller/MonetisationLink.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

void MySelector::OnSelect(engine::EventSystem&) {
  MonetisationLink::Get().KeyboardOpening();
}

void MySelector::RegisterTemplateReader(engine::ComponentRegistry& registry) {
  registry.Register("MySelector", [](engine::GameObject& object, const nlohmann::json&,
                                     engine::TemplateContext&) {
    object.AddComponent<MySelector>();
    return true;
  });
}
