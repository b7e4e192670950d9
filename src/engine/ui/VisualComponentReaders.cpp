/*
 * Builds UI components from the JSON fields of a template entry. Each reader starts with default
 * values in locals, lets the template context overwrite them, checks the ranges that matter here,
 * and only then adds its component and passes the values on. A failed read or check returns false
 * before AddComponent, so a rejected entry leaves no half-configured component on the object. The
 * registration function at the end ties the readers to the names templates use.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectHoleImage.h"

namespace engine {

namespace {

using nlohmann::json;

bool ReadCanvas(GameObject& object, const json& fields, TemplateContext& ctx) {
  Vec2 reference{1080.f, 1920.f};
  int sorting_order = 0;
  if (!ctx.ReadVec2(fields, "referenceResolution", reference) ||
      !ctx.ReadInt(fields, "sortingOrder", sorting_order))
    return false;
  // One bad side is enough to refuse: 1080 by 0 fails just as a negative size does. The test comes
  // before AddComponent, so the object gains no canvas.
  if (reference.x <= 0.f || reference.y <= 0.f) {
    ctx.Error("\"referenceResolution\" must be positive");
    return false;
  }
  auto* canvas = object.AddComponent<Canvas>();
  canvas->SetReferenceResolution(reference);
  canvas->SetSortingOrder(sorting_order);
  // Awake laid the canvas out for the default reference; lay it out again for this one.
  Vec2 screen = canvas->screenSize();
  // The size passed in is the canvas's own, so only the reference differs from the first layout.
  // The casts drop any fraction of a pixel.
  canvas->FitToScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
  return true;
}

// Holds the values of an Image entry until all of them are read and checked. The initializers are
// what ReadImage applies for a field that the read leaves untouched.
struct ImageFields {
  const Sprite* sprite = nullptr;
  Color color = Color::White();
  ImageType type = ImageType::kSimple;
  FillMethod fill_method = FillMethod::kRadial360;
  int fill_origin = 0;
  float fill_amount = 1.f;
  bool fill_clockwise = true;
  bool fill_center = true;
  bool preserve_aspect = false;
  bool raycast_target = true;
  bool native_size = false;
};

// "type" names the component in a template entry, so the image type is read from "type_".
bool ReadImageFields(const json& fields, TemplateContext& ctx, ImageFields& f) {
  // The chain stops at the first field that fails, so on false `f` may be partly filled and the
  // caller must not use it.
  return ctx.ReadSprite(fields, "sprite", f.sprite) && ctx.ReadColor(fields, "color", f.color) &&
         ctx.ReadEnum(fields, "type_", f.type,
                      {{"Simple", ImageType::kSimple},
                       {"Sliced", ImageType::kSliced},
                       {"Filled", ImageType::kFilled}}) &&
         ctx.ReadEnum(fields, "fillMethod", f.fill_method,
                      {{"Horizontal", FillMethod::kHorizontal},
                       {"Vertical", FillMethod::kVertical},
                       {"Radial90", FillMethod::kRadial90},
                       {"Radial180", FillMethod::kRadial180},
                       {"Radial360", FillMethod::kRadial360}}) &&
         ctx.ReadInt(fields, "fillOrigin", f.fill_origin) &&
         ctx.ReadFloat(fields, "fillAmount", f.fill_amount) &&
         ctx.ReadBool(fields, "fillClockwise", f.fill_clockwise) &&
         ctx.ReadBool(fields, "fillCenter", f.fill_center) &&
         ctx.ReadBool(fields, "preserveAspect", f.preserve_aspect) &&
         ctx.ReadBool(fields, "raycastTarget", f.raycast_target) &&
         ctx.ReadBool(fields, "nativeSize", f.native_size);
}

// A straight fill can start from two ends, a radial one from four places; valid origins run from 0
// to one less than the count.
int FillOriginCount(FillMethod method) {
  return method == FillMethod::kHorizontal || method == FillMethod::kVertical ? 2 : 4;
}

bool ReadImage(GameObject& object, const json& fields, TemplateContext& ctx) {
  ImageFields f;
  if (!ReadImageFields(fields, ctx, f)) return false;
  // The limit depends on the fill method, so this waits until both fields are read. Origin 2 with
  // Horizontal fails, since 2 >= 2, while with Radial90 it passes, since 2 < 4. The image type is
  // not consulted, so a Simple image is held to the same range.
  if (f.fill_origin < 0 || f.fill_origin >= FillOriginCount(f.fill_method)) {
    ctx.Error("\"fillOrigin\" " + std::to_string(f.fill_origin) +
              " is out of range for the fill method");
    return false;
  }
  // The native size is taken from the sprite, so without one there is nothing to measure.
  if (f.native_size && !f.sprite) {
    ctx.Error("\"nativeSize\" needs a \"sprite\"");
    return false;
  }
  auto* image = object.AddComponent<Image>();
  image->SetSprite(f.sprite);
  image->SetColor(f.color);
  image->SetType(f.type);
  image->SetFillMethod(f.fill_method);
  image->SetFillOrigin(f.fill_origin);
  image->SetFillAmount(f.fill_amount);
  image->SetFillClockwise(f.fill_clockwise);
  image->SetFillCenter(f.fill_center);
  image->SetPreserveAspect(f.preserve_aspect);
  image->SetRaycastTarget(f.raycast_target);
  // Must follow SetSprite, which supplies the picture whose size is used.
  if (f.native_size) image->SetNativeSize();
  return true;
}

bool ReadMask(GameObject& object, const json& fields, TemplateContext& ctx) {
  bool show = true;
  if (!ctx.ReadBool(fields, "showMaskGraphic", show)) return false;
  object.AddComponent<Mask>()->SetShowMaskGraphic(show);
  return true;
}

// The hole is set at run time; a template gives the dim colour and whether taps stop on it.
bool ReadRectHoleImage(GameObject& object, const json& fields, TemplateContext& ctx) {
  Color color = Color::White();
  bool raycast_target = true;
  if (!ctx.ReadColor(fields, "color", color) ||
      !ctx.ReadBool(fields, "raycastTarget", raycast_target))
    return false;
  auto* image = object.AddComponent<RectHoleImage>();
  image->SetColor(color);
  image->SetRaycastTarget(raycast_target);
  return true;
}

// The starting values describe a group that alters nothing: full alpha, interactable, blocking
// raycasts and still subject to its parent groups.
bool ReadCanvasGroup(GameObject& object, const json& fields, TemplateContext& ctx) {
  float alpha = 1.f;
  bool interactable = true, blocks_raycasts = true, ignore_parent_groups = false;
  if (!ctx.ReadFloat(fields, "alpha", alpha) ||
      !ctx.ReadBool(fields, "interactable", interactable) ||
      !ctx.ReadBool(fields, "blocksRaycasts", blocks_raycasts) ||
      !ctx.ReadBool(fields, "ignoreParentGroups", ignore_parent_groups))
    return false;
  auto* group = object.AddComponent<CanvasGroup>();
  group->SetAlpha(alpha);
  group->SetInteractable(interactable);
  group->SetBlocksRaycasts(blocks_raycasts);
  group->SetIgnoreParentGroups(ignore_parent_groups);
  return true;
}

}  // namespace

// The strings are the component names written in templates, so changing one here breaks the
// templates that use it.
void RegisterVisualComponents(ComponentRegistry& registry) {
  registry.Register("Canvas", ReadCanvas);
  registry.Register("Image", ReadImage);
  registry.Register("Mask", ReadMask);
  registry.Register("RectHoleImage", ReadRectHoleImage);
  registry.Register("CanvasGroup", ReadCanvasGroup);
}

}  // namespace engine
