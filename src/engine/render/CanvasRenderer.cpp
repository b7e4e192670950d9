#include "engine/render/CanvasRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

// The first enabled component of type T on the object, without allocating.
template <class T>
T* EnabledComponent(const GameObject& object) {
  for (const auto& component : object.components())
    if (auto* t = dynamic_cast<T*>(component.get()); t && t->isActiveAndEnabled()) return t;
  return nullptr;
}

void DrawGraphics(const GameObject& object, DrawList& out, const DrawContext& ctx) {
  for (const auto& component : object.components())
    if (auto* graphic = dynamic_cast<Graphic*>(component.get());
        graphic && graphic->isActiveAndEnabled())
      graphic->Populate(out, ctx);
}

// Draws the object, then its children in order so that later siblings land on top. `rect` is the
// object's rect, handed down so that each rect on the way is worked out once.
void DrawSubtree(const GameObject& object, const Affine2& local_to_screen, const Rect& rect,
                 float parent_alpha, DrawList& out) {
  DrawContext ctx{local_to_screen, parent_alpha};
  if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(object))
    ctx.alpha = group->alpha() * (group->ignoreParentGroups() ? 1.f : parent_alpha);

  const Mask* mask = EnabledComponent<Mask>(object);
  if (!mask || mask->showMaskGraphic()) DrawGraphics(object, out, ctx);
  if (mask) out.PushClip(mask->ClipRect(local_to_screen));
  for (const auto& child : object.children()) {
    if (!child->activeInHierarchy()) continue;
    const RectTransform& transform = child->transform();
    DrawSubtree(*child, local_to_screen * transform.LocalMatrixIn(rect), transform.RectIn(rect),
                ctx.alpha, out);
  }
  if (mask) out.PopClip();
}

}  // namespace

void CanvasRenderer::Build(const std::vector<Canvas*>& canvases, DrawList& out) {
  out.Clear();
  for (const Canvas* canvas : canvases)
    if (canvas && canvas->isActiveAndEnabled())
      DrawSubtree(canvas->gameObject(), canvas->CanvasToScreen(),
                  canvas->gameObject().transform().rect(), 1.f, out);
}

}  // namespace engine
