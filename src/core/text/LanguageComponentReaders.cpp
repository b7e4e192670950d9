/*
 * Turns the JSON fields of a template into a LanguageLabel on the object being built. A reader
 * reports a problem through the context and returns false, and it adds the component only once all
 * fields have been accepted.
 */
#include "core/text/LanguageComponentReaders.h"

#include "core/text/LanguageLabel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateContext.h"
#include "engine/scene/GameObject.h"

namespace {

bool ReadStringArray(const nlohmann::json& fields, const char* key, std::vector<std::string>& out,
                     engine::TemplateContext& ctx) {
  // The field is optional: when absent, `out` stays as it was and the read succeeds.
  if (!fields.contains(key)) return true;
  const nlohmann::json& value = fields[key];
  bool strings = value.is_array();
  // Stops at the first element that is not a string; an empty array passes. Checking first matters
  // because the conversion below throws on a wrong element type.
  for (size_t i = 0; strings && i < value.size(); ++i) strings = value[i].is_string();
  if (!strings) {
    ctx.Error(std::string("\"") + key + "\" must be an array of strings");
    return false;
  }
  out = value.get<std::vector<std::string>>();
  return true;
}

bool ReadLanguageLabel(engine::GameObject& object, const nlohmann::json& fields,
                       engine::TemplateContext& ctx) {
  std::string key;
  std::vector<std::string> params;
  if (!ctx.ReadString(fields, "key", key) || !ReadStringArray(fields, "params", params, ctx))
    return false;
  if (key.empty()) {
    ctx.Error("LanguageLabel needs a \"key\"");
    return false;
  }
  object.AddComponent<LanguageLabel>(std::move(key), std::move(params));
  return true;
}

}  // namespace

void RegisterLanguageComponents(engine::ComponentRegistry& registry) {
  registry.Register("LanguageLabel", ReadLanguageLabel);
}
