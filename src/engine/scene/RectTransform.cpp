/*
 * Works out rects and matrices on demand from anchors, pivot, size delta and anchored position.
 * Nothing computed is stored here, so each query walks up through the parents, and a root uses a
 * default Rect as its parent's. A rect is in the transform's own space, with the pivot at the
 * origin.
 */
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
  return RectIn(ParentRect());
}

Rect RectTransform::RectIn(Rect parent_rect) const {
  // The size delta is added to the span between the anchors: in a parent 200 wide, anchors 0 and 1
  // with a delta of -20 give a width of 180, and pivot 0.5 puts the left edge at -90.
  Vec2 span = (anchor_max_ - anchor_min_).Scale(parent_rect.size());
  Vec2 size = span + size_delta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReferencePoint() const {
  return AnchorReferencePointIn(ParentRect());
}

// The point between the anchors that the pivot picks out. For a parent from -100 to 100, anchors 0
// and 0.5 lie at -100 and 0, and pivot 0.5 gives -50.
Vec2 RectTransform::AnchorReferencePointIn(Rect parent_rect) const {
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

// Distance from the lower anchor corner to the rect's lower corner; the parent's size cancels out.
Vec2 RectTransform::offsetMin() const {
  return anchored_position_ - size_delta_.Scale(pivot_);
}

Vec2 RectTransform::offsetMax() const {
  return anchored_position_ + size_delta_.Scale(Vec2{1, 1} - pivot_);
}

// Moves the lower corner and leaves the upper one in place. With delta 100, pivot 0.5 and position
// 0, changing the offset from -50 to -30 gives delta 80 and position 10, so offsetMax is still 50.
void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  size_delta_ -= offset;
  anchored_position_ += offset.Scale(Vec2{1, 1} - pivot_);
}

// The mirror case: the lower corner stays, so the position moves by the pivot's share of the
// change.
void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  size_delta_ += offset;
  anchored_position_ += offset.Scale(pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vec2 parent_size = ParentRect().size();
  // Subtracts what the anchors already give: a size of 150 across a parent 200 wide with anchors 0
  // and 1 needs a delta of -50.
  if (axis == Axis::kHorizontal)
    size_delta_.x = size - parent_size.x * (anchor_max_.x - anchor_min_.x);
  else
    size_delta_.y = size - parent_size.y * (anchor_max_.y - anchor_min_.y);
}

Affine2 RectTransform::localMatrix() const {
  return LocalMatrixIn(ParentRect());
}

Affine2 RectTransform::localToWorldMatrix() const {
  Rect own_rect;
  return WorldMatrixAndRect(own_rect);
}

// Gets matrix and rect in one walk to the root, each level handing its rect down to the next.
// Calling rect() at every level would walk the parents again each time.
Affine2 RectTransform::WorldMatrixAndRect(Rect& own_rect) const {
  RectTransform* p = parent();
  Rect parent_rect{};
  if (!p) {
    own_rect = RectIn(parent_rect);
    return LocalMatrixIn(parent_rect);
  }
  Affine2 parent_world = p->WorldMatrixAndRect(parent_rect);
  own_rect = RectIn(parent_rect);
  return parent_world * LocalMatrixIn(parent_rect);
}

Affine2 RectTransform::LocalMatrixIn(Rect parent_rect) const {
  return Affine2::TRS(AnchorReferencePointIn(parent_rect) + anchored_position_, local_rotation_,
                      local_scale_);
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
  // For a wanted 90 degrees under a parent turned by 30, the local rotation becomes 60.
  local_rotation_ = world_degrees - (p ? p->rotation() : 0.f);
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  Rect r;
  // Fills `r` as well, so it has to run before the corners are read.
  Affine2 m = WorldMatrixAndRect(r);
  return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
          m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.yMin()})};
}

}  // namespace engine
