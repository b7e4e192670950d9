#pragma once

#include "engine/base/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

enum class ImageType { kSimple, kSliced, kFilled };

enum class FillMethod { kHorizontal, kVertical, kRadial90, kRadial180, kRadial360 };

// Fill origins, the int of Image::SetFillOrigin, per fill method.
namespace fill_origin {
// Horizontal
constexpr int kLeft = 0;
constexpr int kRight = 1;
// Vertical
constexpr int kBottom = 0;
constexpr int kTop = 1;
// Radial90: the corner the wedge turns around.
constexpr int kBottomLeft = 0;
constexpr int kTopLeft = 1;
constexpr int kTopRight = 2;
constexpr int kBottomRight = 3;
// Radial180: the edge whose midpoint the wedge turns around.
constexpr int kRadial180Bottom = 0;
constexpr int kRadial180Left = 1;
constexpr int kRadial180Top = 2;
constexpr int kRadial180Right = 3;
// Radial360: the direction from the centre where the fill starts.
constexpr int kRadial360Bottom = 0;
constexpr int kRadial360Right = 1;
constexpr int kRadial360Top = 2;
constexpr int kRadial360Left = 3;
}  // namespace fill_origin

// Draws a sprite (or, without one, a plain colour quad) over the object's rect: stretched
// (Simple, optionally keeping the sprite's aspect), nine-sliced by the sprite border (Sliced), or
// partly revealed along an axis or around a centre (Filled). The sprite is not owned: it belongs
// to its atlas.
class Image : public Graphic {
 public:
  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
  ImageType type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }

  float fillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount) { fill_amount_ = Clamp01(amount); }
  FillMethod fillMethod() const { return fill_method_; }
  void SetFillMethod(FillMethod method) { fill_method_ = method; }
  int fillOrigin() const { return fill_origin_; }
  // Values outside the method's origins (see fill_origin) fall back to 0.
  void SetFillOrigin(int origin) { fill_origin_ = origin; }
  bool fillClockwise() const { return fill_clockwise_; }
  void SetFillClockwise(bool clockwise) { fill_clockwise_ = clockwise; }
  // Whether a sliced image draws its middle part.
  bool fillCenter() const { return fill_center_; }
  void SetFillCenter(bool fill) { fill_center_ = fill; }
  bool preserveAspect() const { return preserve_aspect_; }
  void SetPreserveAspect(bool preserve) { preserve_aspect_ = preserve; }

  // Sizes the rect to the sprite's native size (one canvas unit per sprite pixel).
  void SetNativeSize();

  void Populate(DrawList& out, const DrawContext& ctx) override;

 private:
  const Sprite* sprite_ = nullptr;
  ImageType type_ = ImageType::kSimple;
  float fill_amount_ = 1.f;
  FillMethod fill_method_ = FillMethod::kRadial360;
  int fill_origin_ = 0;
  bool fill_clockwise_ = true;
  bool fill_center_ = true;
  bool preserve_aspect_ = false;
};

}  // namespace engine
