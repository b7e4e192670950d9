/*
 * Builds a Text component from a template's JSON fields. The registered reader takes a new Text's
 * values as defaults, lets the template's fields overwrite them, checks the sizes, and only then
 * adds the component and copies the values over through its setters. A false return means the
 * template was rejected, either by one of the context's readers or by a check here that reports
 * its own error.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The outline width when a template gives only the outline colour.
constexpr float kDefaultOutlineWidth = 2.f;

// FieldsOf fills this struct by position, so its member order must match the list there. Swapping
// two neighbours of one type, such as min_size and max_size, would still compile and silently
// exchange their values.
struct TextFields {
  std::string text;
  int font_size;
  FontStyle style;
  Color color;
  TextAlignment alignment;
  HorizontalOverflow horizontal;
  VerticalOverflow vertical;
  float line_spacing;
  Color outline_color;
  float outline_width;
  Color shadow_color;
  Vec2 shadow_offset;
  bool best_fit;
  int min_size;
  int max_size;
  bool raycast_target;
};

// A component's settings; what a template leaves out keeps a new component's value.
TextFields FieldsOf(const Text& t) {
  return {t.text(),         t.fontSize(),           t.fontStyle(),        t.color(),
          t.alignment(),    t.horizontalOverflow(), t.verticalOverflow(), t.lineSpacing(),
          t.outlineColor(), t.outlineWidth(),       t.shadowColor(),      t.shadowOffset(),
          t.bestFit(),      t.bestFitMinSize(),     t.bestFitMaxSize(),   t.raycastTarget()};
}

// Stops at the first field that fails, since && skips the rest. The fields read before it have
// already been written to `f`, so after a false return the caller must discard `f`.
bool ReadTextFields(const nlohmann::json& fields, TemplateContext& ctx, TextFields& f) {
  return ctx.ReadString(fields, "text", f.text) && ctx.ReadInt(fields, "fontSize", f.font_size) &&
         ctx.ReadEnum(fields, "style", f.style,
                      {{"Regular", FontStyle::kRegular}, {"Bold", FontStyle::kBold}}) &&
         ctx.ReadColor(fields, "color", f.color) &&
         ctx.ReadEnum(fields, "alignment", f.alignment,
                      {{"UpperLeft", TextAlignment::kUpperLeft},
                       {"UpperCenter", TextAlignment::kUpperCenter},
                       {"UpperRight", TextAlignment::kUpperRight},
                       {"MiddleLeft", TextAlignment::kMiddleLeft},
                       {"MiddleCenter", TextAlignment::kMiddleCenter},
                       {"MiddleRight", TextAlignment::kMiddleRight},
                       {"LowerLeft", TextAlignment::kLowerLeft},
                       {"LowerCenter", TextAlignment::kLowerCenter},
                       {"LowerRight", TextAlignment::kLowerRight}}) &&
         ctx.ReadEnum(
             fields, "horizontalOverflow", f.horizontal,
             {{"Wrap", HorizontalOverflow::kWrap}, {"Overflow", HorizontalOverflow::kOverflow}}) &&
         ctx.ReadEnum(fields, "verticalOverflow", f.vertical,
                      {{"Truncate", VerticalOverflow::kTruncate},
                       {"Overflow", VerticalOverflow::kOverflow}}) &&
         ctx.ReadFloat(fields, "lineSpacing", f.line_spacing) &&
         ctx.ReadColor(fields, "outlineColor", f.outline_color) &&
         ctx.ReadFloat(fields, "outlineWidth", f.outline_width) &&
         ctx.ReadColor(fields, "shadowColor", f.shadow_color) &&
         ctx.ReadVec2(fields, "shadowOffset", f.shadow_offset) &&
         ctx.ReadBool(fields, "bestFit", f.best_fit) &&
         ctx.ReadInt(fields, "minSize", f.min_size) && ctx.ReadInt(fields, "maxSize", f.max_size) &&
         ctx.ReadBool(fields, "raycastTarget", f.raycast_target);
}

bool ReadText(GameObject& object, const nlohmann::json& fields, TemplateContext& ctx) {
  // Never attached to an object; it exists only to supply the default values.
  const Text defaults;
  TextFields f = FieldsOf(defaults);
  if (!ReadTextFields(fields, ctx, f)) return false;
  if (f.font_size <= 0) {
    ctx.Error("\"fontSize\" must be positive");
    return false;
  }
  // The range matters only with best fit on, so it is not checked otherwise. A minimum of 12 with
  // a maximum of 10 is rejected, while equal sizes pass.
  if (f.best_fit && (f.min_size <= 0 || f.max_size < f.min_size)) {
    ctx.Error("best fit needs 0 < \"minSize\" <= \"maxSize\"");
    return false;
  }
  // Added only after the checks have passed, so a rejected template leaves no half-configured Text
  // on the object.
  auto* text = object.AddComponent<Text>();
  text->SetText(std::move(f.text));
  text->SetFontSize(f.font_size);
  text->SetFontStyle(f.style);
  text->SetColor(f.color);
  text->SetAlignment(f.alignment);
  text->SetHorizontalOverflow(f.horizontal);
  text->SetVerticalOverflow(f.vertical);
  text->SetLineSpacing(f.line_spacing);
  // An outline or shadow is drawn when any of its fields is given.
  if (fields.contains("outlineColor") || fields.contains("outlineWidth"))
    text->SetOutline(f.outline_color,
                     fields.contains("outlineWidth") ? f.outline_width : kDefaultOutlineWidth);
  // One shadow field is enough; the other then comes from a new Text's value.
  if (fields.contains("shadowColor") || fields.contains("shadowOffset"))
    text->SetShadow(f.shadow_color, f.shadow_offset);
  text->SetBestFit(f.best_fit, f.min_size, f.max_size);
  text->SetRaycastTarget(f.raycast_target);
  return true;
}

}  // namespace

void RegisterTextComponents(ComponentRegistry& registry) {
  registry.Register("Text", ReadText);
}

}  // namespace engine
