#pragma once

namespace engine {
class ComponentRegistry;
}

// Template readers of the localisation components: "LanguageLabel" with the fields "key" (a text
// key name, required) and "params" (an array of strings filling its placeholders).
void RegisterLanguageComponents(engine::ComponentRegistry& registry);
