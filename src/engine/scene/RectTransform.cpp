#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine {

RectTransform* RectTransform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Rect RectTransform::ParentRect() const {
  RectTransform* p = parent();
  return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
  Rect parent_rect = ParentRect();
  Vec2 span = (anchor_max_ - anchor_min_).Scale(parent_rect.size());
  Vec2 size = span + size_delta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReferencePoint() const {
  Rect parent_rect = ParentRect();
  Vec2 min = parent_rect.min() + anchor_min_.Scale(parent_rect.size());
  Vec2 max = parent_rect.min() + anchor_max_.Scale(parent_rect.size());
  return min + (max - min).Scale(pivot_);
}

Vec2 RectTransform::localPosition() const {
  return AnchorReferencePoint() + anchored_position_;
}

void RectTransform::SetLocalPosition(Vec2 p) {
  anchored_position_ = p - AnchorReferencePoint();
}

Vec2 RectTransform::offsetMin() const {
  return anchored_position_ - size_delta_.Scale(pivot_);
}

Vec2 RectTransform::offsetMax() const {
  return anchored_position_ + size_delta_.Scale(Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  size_delta_ -= offset;
  anchored_position_ += offset.Scale(Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  size_delta_ += offset;
  anchored_position_ += offset.Scale(pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vec2 parent_size = ParentRect().size();
  if (axis == Axis::kHorizontal)
    size_delta_.x = size - parent_size.x * (anchor_max_.x - anchor_min_.x);
  else
    size_delta_.y = size - parent_size.y * (anchor_max_.y - anchor_min_.y);
}

Affine2 RectTransform::localMatrix() const {
  return Affine2::TRS(localPosition(), local_rotation_, local_scale_);
}

Affine2 RectTransform::localToWorldMatrix() const {
  RectTransform* p = parent();
  return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

Vec2 RectTransform::position() const {
  return localToWorldMatrix().Apply({0, 0});
}

void RectTransform::SetPosition(Vec2 world) {
  RectTransform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void RectTransform::SetRotation(float world_degrees) {
  RectTransform* p = parent();
  local_rotation_ = world_degrees - (p ? p->rotation() : 0.f);
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  Affine2 m = localToWorldMatrix();
  return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
          m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.yMin()})};
}

}  // namespace engine
