/*
 * Builds interactive and layout components of a UI template from their JSON fields.
 * RegisterInputComponents binds a type name to a reader; a typical reader fills locals that start
 * with defaults, adds its component to the object and copies the values in through setters. A
 * false return means that a field could not be read or was invalid. Links to other nodes go to
 * TemplateContext::ResolveLater as callbacks holding weak pointers, because the tree may still be
 * incomplete. A reader can therefore return true while a link is pending, and a link to an
 * unsuitable node is reported later through ctx.Error.
 */
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

using nlohmann::json;

// Resolves the node at `key`'s path (if the field is present) to its component T and hands it to
// `apply` once the template's tree is complete. A node without a T is an error.
template <class T, class Owner, class Apply>
bool ReferenceComponent(const json& fields, const char* key, TemplateContext& ctx, Owner* owner,
                        Apply apply) {
  std::string path;
  // An absent key counts as success and leaves the link unset; a key that is present but cannot be
  // read as a string fails the reader.
  if (!fields.contains(key)) return true;
  if (!ctx.ReadString(fields, key, path)) return false;
  // The owner may be destroyed before the callback runs, so it is held weakly and tested before
  // use.
  Weak<Owner> weak_owner(owner);
  // The path is copied because the local is gone when this runs. ctx is held by reference and has
  // to outlive the callback; key is held as a bare pointer, so pass a string literal, as the calls
  // below do.
  ctx.ResolveLater(path, [&ctx, weak_owner, path, key, apply](GameObject* node) {
    if (!node || !weak_owner) return;
    T* component = node->GetComponent<T>();
    // The reader has already returned by now, so ctx.Error is the one way left to report this; the
    // owner's link stays as it was.
    if (!component) {
      ctx.Error(std::string("\"") + key + "\": node \"" + path + "\" lacks the needed component");
      return;
    }
    apply(*weak_owner, component);
  });
  return true;
}

// Reads the part shared by Button, Toggle and InputField into a component that the caller has
// already added. The flag and the colours are applied together after all their reads succeed, so a
// bad colour changes nothing on the component, though it stays attached to the object.
bool ReadSelectable(GameObject& object, Selectable& selectable, const json& fields,
                    TemplateContext& ctx) {
  bool interactable = true;
  SelectableColors colors;
  if (!ctx.ReadBool(fields, "interactable", interactable) ||
      !ctx.ReadColor(fields, "normalColor", colors.normal) ||
      !ctx.ReadColor(fields, "pressedColor", colors.pressed) ||
      !ctx.ReadColor(fields, "disabledColor", colors.disabled))
    return false;
  selectable.SetInteractable(interactable);
  selectable.SetColors(colors);
  if (fields.contains("targetGraphic"))
    return ReferenceComponent<Graphic>(fields, "targetGraphic", ctx, &selectable,
                                       [](Selectable& s, Graphic* g) { s.SetTargetGraphic(g); });
  // Without a path the object's own graphic is the target, once all its components exist.
  Weak<Selectable> weak(&selectable);
  // The graphic is looked up inside the callback because its own reader may run after this one on
  // the same object. The node argument goes unused, since self already names the object. With no
  // graphic there, the target is set to null.
  Weak<GameObject> self(&object);
  ctx.ResolveLater("", [weak, self](GameObject*) {
    if (weak && self) weak->SetTargetGraphic(self->GetComponent<Graphic>());
  });
  return true;
}

// The Button is added before its fields are read, because ReadSelectable needs a component to
// write to.
bool ReadButton(GameObject& object, const json& fields, TemplateContext& ctx) {
  return ReadSelectable(object, *object.AddComponent<Button>(), fields, ctx);
}

bool ReadToggle(GameObject& object, const json& fields, TemplateContext& ctx) {
  bool is_on = false;
  if (!ctx.ReadBool(fields, "isOn", is_on)) return false;
  auto* toggle = object.AddComponent<Toggle>();
  toggle->SetIsOnWithoutNotify(is_on);
  // The starting state is in place before the graphic and the group, which are linked in deferred
  // callbacks. The && chain stops at the first failure, so after a bad "graphic" value "group" is
  // not read.
  return ReadSelectable(object, *toggle, fields, ctx) &&
         ReferenceComponent<Graphic>(fields, "graphic", ctx, toggle,
                                     [](Toggle& t, Graphic* g) { t.SetGraphic(g); }) &&
         ReferenceComponent<ToggleGroup>(fields, "group", ctx, toggle,
                                         [](Toggle& t, ToggleGroup* g) { t.SetGroup(g); });
}

bool ReadToggleGroup(GameObject& object, const json& fields, TemplateContext& ctx) {
  bool allow_switch_off = false;
  // Reading first means that a bad value leaves the object without a ToggleGroup.
  if (!ctx.ReadBool(fields, "allowSwitchOff", allow_switch_off)) return false;
  object.AddComponent<ToggleGroup>()->SetAllowSwitchOff(allow_switch_off);
  return true;
}

bool ReadInputField(GameObject& object, const json& fields, TemplateContext& ctx) {
  int limit = 0;
  std::string text;
  auto type = InputField::ContentType::kStandard;
  if (!ctx.ReadInt(fields, "characterLimit", limit) || !ctx.ReadString(fields, "text", text) ||
      !ctx.ReadEnum(fields, "contentType", type,
                    {{"Standard", InputField::ContentType::kStandard},
                     {"IntegerNumber", InputField::ContentType::kIntegerNumber},
                     {"Alphanumeric", InputField::ContentType::kAlphanumeric},
                     {"Email", InputField::ContentType::kEmail}}))
    return false;
  // InputField::SetCharacterLimit turns a negative limit into 0, which means unlimited, so without
  // this check -5 would silently lift the limit.
  if (limit < 0) {
    ctx.Error("\"characterLimit\" must not be negative");
    return false;
  }
  auto* field = object.AddComponent<InputField>();
  // Limit and type precede the text so that it is filtered by both: with limit 3 and
  // IntegerNumber, "12a45" becomes "124". On a field that is still empty these two setters change
  // no text and raise no event; called after the text, they could cut it and notify.
  field->SetCharacterLimit(limit);
  field->SetContentType(type);
  field->SetTextWithoutNotify(text);
  // The Text components are linked later. Their setters refresh the display, so the text set above
  // becomes visible then.
  return ReadSelectable(object, *field, fields, ctx) &&
         ReferenceComponent<Text>(fields, "textComponent", ctx, field,
                                  [](InputField& f, Text* t) { f.SetTextComponent(t); }) &&
         ReferenceComponent<Text>(fields, "placeholder", ctx, field,
                                  [](InputField& f, Text* t) { f.SetPlaceholder(t); });
}

bool ReadScrollRect(GameObject& object, const json& fields, TemplateContext& ctx) {
  bool horizontal = true, vertical = true, inertia = true, elastic = true;
  float deceleration = 0.135f, elasticity = 0.1f;
  if (!ctx.ReadBool(fields, "horizontal", horizontal) ||
      !ctx.ReadBool(fields, "vertical", vertical) || !ctx.ReadBool(fields, "inertia", inertia) ||
      !ctx.ReadBool(fields, "elastic", elastic) ||
      !ctx.ReadFloat(fields, "decelerationRate", deceleration) ||
      !ctx.ReadFloat(fields, "elasticity", elasticity))
    return false;
  // The flags and numbers are read before the component is added, but the paths below are read
  // after it, so a bad path fails with the ScrollRect already on the object.
  auto* scroll = object.AddComponent<ScrollRect>();
  scroll->SetHorizontal(horizontal);
  scroll->SetVertical(vertical);
  scroll->SetInertia(inertia);
  scroll->SetElastic(elastic);
  scroll->SetDecelerationRate(deceleration);
  scroll->SetElasticity(elasticity);
  // Both targets are plain GameObjects with no component to look up, so this loop does the work
  // without ReferenceComponent.
  for (const char* key : {"content", "viewport"}) {
    std::string path;
    if (!fields.contains(key)) continue;
    if (!ctx.ReadString(fields, key, path)) return false;
    // string_view compares the characters, where == on two const char* would compare addresses.
    // The callback copies the resulting bool and needs no key.
    bool is_content = std::string_view(key) == "content";
    Weak<ScrollRect> weak(scroll);
    ctx.ResolveLater(path, [weak, is_content](GameObject* node) {
      if (!weak || !node) return;
      if (is_content)
        weak->SetContent(node);
      else
        weak->SetViewport(node);
    });
  }
  return true;
}

bool ReadBoxCollider(GameObject& object, const json& fields, TemplateContext& ctx) {
  // Without a "size" field the collider is 100 by 100.
  Vec2 size{100.f, 100.f}, offset;
  if (!ctx.ReadVec2(fields, "size", size) || !ctx.ReadVec2(fields, "offset", offset)) return false;
  auto* collider = object.AddComponent<BoxCollider2D>();
  collider->SetSize(size);
  collider->SetOffset(offset);
  return true;
}

// Returns true and leaves out untouched when the key is absent, so the caller's default stands.
bool ReadPadding(const json& fields, TemplateContext& ctx, LayoutPadding& out) {
  auto it = fields.find("padding");
  if (it == fields.end()) return true;
  // The array test comes first because size() also counts the members of a JSON object. The loop
  // stops at the first element that is not a number: [1, 2, "3", 4] fails at index 2.
  bool valid = it->is_array() && it->size() == 4;
  for (size_t i = 0; valid && i < 4; ++i) valid = (*it)[i].is_number();
  if (!valid) {
    ctx.Error("\"padding\" must be [left, right, top, bottom]");
    return false;
  }
  out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
         (*it)[3].get<float>()};
  return true;
}

// One body serves the horizontal and the vertical group; Group has to offer the setters called
// below. Size control and forced expansion are off on both axes unless the template asks for them.
template <class Group>
bool ReadLayoutGroup(GameObject& object, const json& fields, TemplateContext& ctx) {
  LayoutPadding padding;
  float spacing = 0.f;
  auto alignment = ChildAlignment::kUpperLeft;
  bool control_width = false, control_height = false, expand_width = false, expand_height = false,
       reverse = false;
  if (!ReadPadding(fields, ctx, padding) || !ctx.ReadFloat(fields, "spacing", spacing) ||
      !ctx.ReadEnum(fields, "childAlignment", alignment,
                    {{"UpperLeft", ChildAlignment::kUpperLeft},
                     {"UpperCenter", ChildAlignment::kUpperCenter},
                     {"UpperRight", ChildAlignment::kUpperRight},
                     {"MiddleLeft", ChildAlignment::kMiddleLeft},
                     {"MiddleCenter", ChildAlignment::kMiddleCenter},
                     {"MiddleRight", ChildAlignment::kMiddleRight},
                     {"LowerLeft", ChildAlignment::kLowerLeft},
                     {"LowerCenter", ChildAlignment::kLowerCenter},
                     {"LowerRight", ChildAlignment::kLowerRight}}) ||
      !ctx.ReadBool(fields, "childControlWidth", control_width) ||
      !ctx.ReadBool(fields, "childControlHeight", control_height) ||
      !ctx.ReadBool(fields, "childForceExpandWidth", expand_width) ||
      !ctx.ReadBool(fields, "childForceExpandHeight", expand_height) ||
      !ctx.ReadBool(fields, "reverseArrangement", reverse))
    return false;
  auto* group = object.AddComponent<Group>();
  group->SetPadding(padding);
  group->SetSpacing(spacing);
  group->SetChildAlignment(alignment);
  group->SetChildControlSize(Axis::kHorizontal, control_width);
  group->SetChildControlSize(Axis::kVertical, control_height);
  group->SetChildForceExpand(Axis::kHorizontal, expand_width);
  group->SetChildForceExpand(Axis::kVertical, expand_height);
  group->SetReverseArrangement(reverse);
  return true;
}

bool ReadContentSizeFitter(GameObject& object, const json& fields, TemplateContext& ctx) {
  using Mode = ContentSizeFitter::FitMode;
  auto horizontal = Mode::kUnconstrained, vertical = Mode::kUnconstrained;
  // Shared by both axes. The array behind a named initializer_list lives as long as the variable,
  // so both calls can use it.
  std::initializer_list<std::pair<const char*, Mode>> names = {
      {"Unconstrained", Mode::kUnconstrained},
      {"MinSize", Mode::kMinSize},
      {"PreferredSize", Mode::kPreferredSize}};
  if (!ctx.ReadEnum(fields, "horizontalFit", horizontal, names) ||
      !ctx.ReadEnum(fields, "verticalFit", vertical, names))
    return false;
  auto* fitter = object.AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(horizontal);
  fitter->SetVerticalFit(vertical);
  return true;
}

// Fields left out keep kUnset, which is negative and so overrides nothing, whereas an explicit 0
// is an override. {"minWidth": 50} sets the horizontal minimum and leaves the other sizes at -1.
bool ReadLayoutElement(GameObject& object, const json& fields, TemplateContext& ctx) {
  float min_width = LayoutElement::kUnset, min_height = LayoutElement::kUnset;
  float preferred_width = LayoutElement::kUnset, preferred_height = LayoutElement::kUnset;
  float flexible_width = LayoutElement::kUnset, flexible_height = LayoutElement::kUnset;
  bool ignore = false;
  if (!ctx.ReadFloat(fields, "minWidth", min_width) ||
      !ctx.ReadFloat(fields, "minHeight", min_height) ||
      !ctx.ReadFloat(fields, "preferredWidth", preferred_width) ||
      !ctx.ReadFloat(fields, "preferredHeight", preferred_height) ||
      !ctx.ReadFloat(fields, "flexibleWidth", flexible_width) ||
      !ctx.ReadFloat(fields, "flexibleHeight", flexible_height) ||
      !ctx.ReadBool(fields, "ignoreLayout", ignore))
    return false;
  auto* element = object.AddComponent<LayoutElement>();
  element->SetMinSize(Axis::kHorizontal, min_width);
  element->SetMinSize(Axis::kVertical, min_height);
  element->SetPreferredSize(Axis::kHorizontal, preferred_width);
  element->SetPreferredSize(Axis::kVertical, preferred_height);
  element->SetFlexibleSize(Axis::kHorizontal, flexible_width);
  element->SetFlexibleSize(Axis::kVertical, flexible_height);
  element->SetIgnoreLayout(ignore);
  return true;
}

// No fields are read, so this reader reports no failure; Get is called for its effect on the
// object and its result is dropped.
bool ReadEventListener(GameObject& object, const json&, TemplateContext&) {
  UIEventListener::Get(object);
  return true;
}

}  // namespace

// The strings have to match the type names used in templates, so renaming one breaks the templates
// that mention it.
void RegisterInputComponents(ComponentRegistry& registry) {
  registry.Register("Button", ReadButton);
  registry.Register("Toggle", ReadToggle);
  registry.Register("ToggleGroup", ReadToggleGroup);
  registry.Register("InputField", ReadInputField);
  registry.Register("ScrollRect", ReadScrollRect);
  registry.Register("BoxCollider2D", ReadBoxCollider);
  registry.Register("HorizontalLayoutGroup", ReadLayoutGroup<HorizontalLayoutGroup>);
  registry.Register("VerticalLayoutGroup", ReadLayoutGroup<VerticalLayoutGroup>);
  registry.Register("ContentSizeFitter", ReadContentSizeFitter);
  registry.Register("LayoutElement", ReadLayoutElement);
  registry.Register("UIEventListener", ReadEventListener);
}

}  // namespace engine
