#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Weak.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class GameObject;

// Scrolls a content rect inside a viewport (by default the scroll rect's own object) by dragging,
// horizontally and/or vertically. The content stays covering the viewport: clamped exactly, or
// with elastic rubber-banding while dragged and a spring back after. On release it keeps moving
// with the drag's velocity, slowing by decelerationRate (the part of the speed left per second).
// A press stops the movement.
class ScrollRect : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  RectTransform* content() const;
  void SetContent(GameObject* content) { content_ = content; }
  // The viewport's rect; the own object's when none is set.
  RectTransform& viewport() const;
  void SetViewport(GameObject* viewport) { viewport_ = viewport; }

  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool enabled) { horizontal_ = enabled; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool enabled) { vertical_ = enabled; }
  bool elastic() const { return elastic_; }
  void SetElastic(bool elastic) { elastic_ = elastic; }
  // Seconds the spring back takes, roughly.
  float elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  float decelerationRate() const { return deceleration_rate_; }
  void SetDecelerationRate(float rate) { deceleration_rate_ = Clamp01(rate); }

  // Content units per second.
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // 0 when the content's left (bottom) edge is at the viewport's, 1 at its right (top) edge.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return NormalizedOnAxis(Axis::kHorizontal); }
  void SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOnAxis(Axis::kHorizontal, value);
  }
  float verticalNormalizedPosition() const { return NormalizedOnAxis(Axis::kVertical); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(Axis::kVertical, value); }

  void OnPointerDown(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 protected:
  void OnDisable() override;
  void LateUpdate(float dt) override;

 private:
  // Bounds in the content's parent space; the content's grows to the viewport's size when it is
  // smaller.
  Rect ViewBounds() const;
  Rect ContentBounds() const;
  // How far the content, moved by `delta`, must move back to cover the viewport.
  Vec2 CalculateOffset(Vec2 delta) const;
  Vec2 PointerInContentSpace(const PointerEventData& data) const;
  void SetContentPosition(Vec2 position);
  float NormalizedOnAxis(Axis axis) const;
  void SetNormalizedOnAxis(Axis axis, float value);
  bool Scrolls(Axis axis) const { return axis == Axis::kHorizontal ? horizontal_ : vertical_; }
  void MoveAfterRelease(float dt);

  Weak<GameObject> content_;
  Weak<GameObject> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  bool elastic_ = true;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_rate_ = 0.135f;

  bool dragging_ = false;
  Vec2 pointer_start_;
  Vec2 content_start_;
  Vec2 velocity_;
  Vec2 previous_position_;
};

}  // namespace engine
