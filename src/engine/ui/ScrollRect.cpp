/*
 * Scrolls a content object by changing its anchored position, driven by drags, by inertia or
 * spring-back after release, or by a normalized position. Edges are measured by comparing content
 * and view bounds in the space of the content's parent. OnBeginDrag records where pointer and
 * content start, OnDrag places the content relative to that, and LateUpdate measures the velocity
 * that later carries it on. The bounds and position helpers use content() without a null test, so
 * their callers test it first.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Content units per second below which inertia stops, and units from the edge at which a spring
// back ends.
constexpr float kStopSpeed = 1.f;
constexpr float kSnapDistance = 0.01f;

// Returns a reference so that loops over the axes can write to one component in place.
float& On(Vec2& v, Axis axis) {
  return axis == Axis::kHorizontal ? v.x : v.y;
}
float On(const Vec2& v, Axis axis) {
  return axis == Axis::kHorizontal ? v.x : v.y;
}

// The axis-aligned box around the transformed corners, which for a rotated rect is larger than the
// rect itself.
Rect Bounds(const Rect& r, const Affine2& m) {
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (Vec2 corner : {r.min(), Vec2{r.xMax(), r.y}, r.max(), Vec2{r.x, r.yMax()}}) {
    Vec2 p = m.Apply(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// How far a drag `overshoot` beyond the edge shows: less and less, never beyond the view size.
float RubberDelta(float overshoot, float view_size) {
  if (view_size <= 0.f) return 0.f;
  // An overshoot of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, so about 35.5 units show.
  float shown = (1.f - 1.f / (std::abs(overshoot) * 0.55f / view_size + 1.f)) * view_size;
  return std::copysign(shown, overshoot);
}

// A critically damped spring from `current` towards `target`, updating `speed`.
float SmoothDamp(float current, float target, float& speed, float smooth_time, float dt) {
  float omega = 2.f / std::max(0.0001f, smooth_time);
  float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for any positive step, so a long frame does not
  // make the spring blow up.
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Passing the target in this step ends the motion exactly on it, so the spring does not swing
  // back and forth.
  if ((target - current > 0.f) == (output > target)) {
    output = target;
    speed = 0.f;
  }
  return output;
}

float UnscaledDeltaTime(float dt) {
  return Engine::HasCurrent() ? Engine::Current().clock().unscaledDeltaTime() : dt;
}

}  // namespace

RectTransform* ScrollRect::content() const {
  GameObject* c = content_.Get();
  return c ? &c->transform() : nullptr;
}

RectTransform& ScrollRect::viewport() const {
  GameObject* v = viewport_.Get();
  return v ? v->transform() : transform();
}

Rect ScrollRect::ViewBounds() const {
  RectTransform& view = viewport();
  RectTransform* space = content()->parent();
  Affine2 to_space = view.localToWorldMatrix();
  // Anchored positions move in the parent's space, so the view is brought there from world space.
  // Content without a parent is compared in world space.
  if (space) to_space = space->worldToLocalMatrix() * to_space;
  return Bounds(view.rect(), to_space);
}

Rect ScrollRect::ContentBounds() const {
  RectTransform& c = *content();
  Rect bounds = Bounds(c.rect(), c.localMatrix());
  Rect view = ViewBounds();
  for (Axis axis : {Axis::kHorizontal, Axis::kVertical}) {
    // Content smaller than the view is treated as view-sized, which leaves it no room to scroll.
    // The pivot splits the excess: a width of 60 in a view of 100 with pivot 0.5 moves x back by
    // 20.
    float excess = On(view.size(), axis) - On(bounds.size(), axis);
    if (excess <= 0.f) continue;
    float pivot = On(c.pivot(), axis);
    if (axis == Axis::kHorizontal) {
      bounds.x -= excess * pivot;
      bounds.width = view.width;
    } else {
      bounds.y -= excess * pivot;
      bounds.height = view.height;
    }
  }
  return bounds;
}

// Returns the correction that closes a gap at an edge after the content moves by `delta`. With
// content 0 to 300, view 0 to 100 and a delta of 20, the left edge would open by 20, so the offset
// is -20. An axis that does not scroll gets zero.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  Rect content = ContentBounds();
  Rect view = ViewBounds();
  if (horizontal_) {
    float min = content.xMin() + delta.x, max = content.xMax() + delta.x;
    if (min > view.xMin())
      offset.x = view.xMin() - min;
    else if (max < view.xMax())
      offset.x = view.xMax() - max;
  }
  if (vertical_) {
    float min = content.yMin() + delta.y, max = content.yMax() + delta.y;
    if (max < view.yMax())
      offset.y = view.yMax() - max;
    else if (min > view.yMin())
      offset.y = view.yMin() - min;
  }
  return offset;
}

Vec2 ScrollRect::PointerInContentSpace(const PointerEventData& data) const {
  RectTransform* space = content()->parent();
  return space ? space->InverseTransformPoint(data.world_position) : data.world_position;
}

void ScrollRect::SetContentPosition(Vec2 position) {
  RectTransform& c = *content();
  Vec2 current = c.anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  c.SetAnchoredPosition(position);
}

void ScrollRect::OnPointerDown(const PointerEventData&) {
  StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  if (!content() || !isActiveAndEnabled()) return;
  dragging_ = true;
  velocity_ = {};
  // Both start points stay fixed for the whole drag, so OnDrag works from the total pointer
  // movement and its edge corrections do not add up from event to event.
  pointer_start_ = PointerInContentSpace(data);
  content_start_ = content()->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (!dragging_ || !content()) return;
  Vec2 position = content_start_ + (PointerInContentSpace(data) - pointer_start_);
  Vec2 offset = CalculateOffset(position - content()->anchoredPosition());
  // This puts the content exactly at the edge. The elastic case then gives part of the overshoot
  // back: the offset points inwards, so subtracting its damped value moves the content outwards
  // again.
  position += offset;
  if (elastic_) {
    Vec2 view_size = ViewBounds().size();
    for (Axis axis : {Axis::kHorizontal, Axis::kVertical})
      if (On(offset, axis) != 0.f)
        On(position, axis) -= RubberDelta(On(offset, axis), On(view_size, axis));
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  dragging_ = false;
}

// Keeps an interrupted drag or leftover speed from carrying on when the component is enabled
// again.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate(float dt) {
  if (!content()) return;
  dt = UnscaledDeltaTime(dt);
  if (dt <= 0.f) return;
  if (!dragging_) MoveAfterRelease(dt);
  Vec2 position = content()->anchoredPosition();
  if (dragging_ && inertia_) {
    Vec2 drag_velocity = (position - previous_position_) / dt;
    // At a dt of 0.02 the velocity moves 20% of the way to the latest sample, and from 0.1 upwards
    // it takes the sample whole. Holding the pointer still therefore drains the speed before
    // release.
    velocity_ = Vec2::Lerp(velocity_, drag_velocity, std::min(1.f, dt * 10.f));
  }
  // Recorded outside drags too, so the first sample of a new drag does not measure from where the
  // last one ended.
  previous_position_ = position;
}

void ScrollRect::MoveAfterRelease(float dt) {
  Vec2 offset = CalculateOffset({});
  if (offset == Vec2{} && velocity_ == Vec2{}) return;
  Vec2 position = content()->anchoredPosition();
  for (Axis axis : {Axis::kHorizontal, Axis::kVertical}) {
    float& speed = On(velocity_, axis);
    // A fixed axis stops as one without inertia does. NOLINTNEXTLINE(bugprone-branch-clone)
    if (!Scrolls(axis)) {
      speed = 0.f;
    } else if (elastic_ && On(offset, axis) != 0.f) {
      float& p = On(position, axis);
      float edge = p + On(offset, axis);
      p = SmoothDamp(p, edge, speed, elasticity_, dt);
      if (std::abs(edge - p) < kSnapDistance) {
        p = edge;
        speed = 0.f;
      }
    } else if (inertia_) {
      // Raising the rate to the power of dt makes the decay independent of frame rate: a rate of
      // 0.1 leaves a tenth of the speed after one second.
      speed *= std::pow(deceleration_rate_, dt);
      if (std::abs(speed) < kStopSpeed) speed = 0.f;
      On(position, axis) += speed * dt;
    } else {
      speed = 0.f;
    }
  }
  // Without elasticity the move is cut back to the edge. CalculateOffset measures the content
  // where it is now, so it needs the planned move as a difference.
  if (!elastic_) position += CalculateOffset(position - content()->anchoredPosition());
  SetContentPosition(position);
}

Vec2 ScrollRect::normalizedPosition() const {
  return {NormalizedOnAxis(Axis::kHorizontal), NormalizedOnAxis(Axis::kVertical)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedOnAxis(Axis::kHorizontal, position.x);
  SetNormalizedOnAxis(Axis::kVertical, position.y);
}

float ScrollRect::NormalizedOnAxis(Axis axis) const {
  if (!content()) return 0.f;
  Rect c = ContentBounds(), v = ViewBounds();
  float hidden = On(c.size(), axis) - On(v.size(), axis);
  float view_min = On(v.min(), axis), content_min = On(c.min(), axis);
  // With nothing hidden there is no range to divide by, so the result is just one end or the
  // other.
  if (hidden <= 0.f) return view_min > content_min ? 1.f : 0.f;
  // With 200 units hidden and the content's min edge 50 before the view's, this gives 0.25.
  return (view_min - content_min) / hidden;
}

// The inverse of NormalizedOnAxis. The value is not clamped, and the position is written directly,
// so this also moves an axis whose scrolling is off.
void ScrollRect::SetNormalizedOnAxis(Axis axis, float value) {
  if (!content()) return;
  Rect c = ContentBounds(), v = ViewBounds();
  float hidden = On(c.size(), axis) - On(v.size(), axis);
  float target_min = On(v.min(), axis) - value * hidden;
  float delta = target_min - On(c.min(), axis);
  Vec2 position = content()->anchoredPosition();
  On(position, axis) += delta;
  content()->SetAnchoredPosition(position);
  // Otherwise leftover inertia would carry the content away from the position just set.
  On(velocity_, axis) = 0.f;
}

}  // namespace engine
