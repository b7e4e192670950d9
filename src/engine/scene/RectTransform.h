#pragma once

#include <array>

#include "engine/base/Math.h"

namespace engine {

class GameObject;

enum class Axis { kHorizontal, kVertical };

// Placement of an object inside its parent's rectangle: anchors (fractions of the parent rect),
// pivot (fraction of the own rect), anchored position (pivot offset from the anchor reference
// point), size delta (size beyond the anchor span), scale and rotation about the view axis.
// Coordinates grow rightwards and upwards; a parent's local origin is its pivot.
class RectTransform {
 public:
  explicit RectTransform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  RectTransform* parent() const;

  Vec2 anchorMin() const { return anchor_min_; }
  Vec2 anchorMax() const { return anchor_max_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchored_position_; }
  Vec2 sizeDelta() const { return size_delta_; }
  Vec2 localScale() const { return local_scale_; }
  // Degrees, counter-clockwise about the view axis.
  float localRotation() const { return local_rotation_; }

  void SetAnchorMin(Vec2 v) { anchor_min_ = v; }
  void SetAnchorMax(Vec2 v) { anchor_max_ = v; }
  void SetAnchors(Vec2 min, Vec2 max) {
    anchor_min_ = min;
    anchor_max_ = max;
  }
  void SetPivot(Vec2 v) { pivot_ = v; }
  void SetAnchoredPosition(Vec2 v) { anchored_position_ = v; }
  void SetSizeDelta(Vec2 v) { size_delta_ = v; }
  void SetLocalScale(Vec2 v) { local_scale_ = v; }
  void SetLocalRotation(float degrees) { local_rotation_ = degrees; }

  // Edges of the rect relative to the anchors (lower-left and upper-right corners).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);

  // The rectangle in the object's own local space (origin at the pivot).
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // Sets the size along one axis, keeping anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Pivot position in the parent's local space.
  Vec2 localPosition() const;
  void SetLocalPosition(Vec2 p);

  Affine2 localMatrix() const;
  Affine2 localToWorldMatrix() const;
  Affine2 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

  // Pivot position in world space.
  Vec2 position() const;
  void SetPosition(Vec2 world);
  // World rotation in degrees and world scale.
  float rotation() const { return localToWorldMatrix().RotationDegrees(); }
  void SetRotation(float world_degrees);
  Vec2 lossyScale() const { return localToWorldMatrix().AxisScale(); }

  Vec2 TransformPoint(Vec2 local) const { return localToWorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return worldToLocalMatrix().Apply(world); }
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> GetWorldCorners() const;

  // rect() and localMatrix() for a parent rect already known, for walks down from the root:
  // finding the parent's rect walks up to the root, so a walk that asked for it at every level
  // would take time quadratic in the depth.
  Rect RectIn(Rect parent_rect) const;
  Affine2 LocalMatrixIn(Rect parent_rect) const;

 private:
  Rect ParentRect() const;
  Vec2 AnchorReferencePoint() const;
  Vec2 AnchorReferencePointIn(Rect parent_rect) const;
  // The world matrix, with the own rect found on the way down from the root.
  Affine2 WorldMatrixAndRect(Rect& own_rect) const;

  GameObject& owner_;
  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchored_position_{};
  Vec2 size_delta_{100.f, 100.f};
  Vec2 local_scale_{1.f, 1.f};
  float local_rotation_ = 0.f;
};

}  // namespace engine
