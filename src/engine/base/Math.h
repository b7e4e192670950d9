/*
 * Supplies small value types for 2D geometry and colour, whose arithmetic returns new values, plus
 * scalar helpers. Affine2 carries points between coordinate spaces: its factories build matrices,
 * operator* chains them and Inverse leads back. Angles cross the interface in degrees and become
 * radians only around the trigonometric calls. Interpolation does not clamp its factor, so callers
 * that need to stay between the ends pass it through Clamp01 first.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.f;

struct Vec2 {
  float x = 0.f;
  float y = 0.f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  // The compound operators reuse the binary ones, so a change to the arithmetic is made in one
  // place.
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr Vec2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec2&) const = default;

  // Component-wise product, as used for anchors and pivots times a size.
  constexpr Vec2 Scale(Vec2 o) const { return {x * o.x, y * o.y}; }
  float Length() const { return std::sqrt(x * x + y * y); }
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

// A default colour is opaque white, which leaves another colour unchanged under Multiply. Channels
// are not clamped here and may leave 0 to 1.
struct Color {
  float r = 1.f;
  float g = 1.f;
  float b = 1.f;
  float a = 1.f;

  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color p, Color q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
            p.a + (q.a - p.a) * t};
  }
  // Channel by channel, as a tint applies to a colour.
  static constexpr Color Multiply(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Parses "#rgb", "#rrggbb" or "#rrggbbaa"; returns false on anything else.
  static bool Parse(const char* text, Color& out);
};

// An axis-aligned rectangle with y growing upwards: (x, y) is the bottom-left corner.
struct Rect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // All four edges count as inside, so two rectangles that share an edge both contain the points
  // on it.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
  // Takes the larger of the lower corners and the smaller of the upper ones: (0, 0, 10, 10) with
  // (6, 4, 10, 10) gives (6, 4, 4, 6).
  static Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not overlap would give a negative size; it is held at 0, so the result is
    // empty rather than inverted.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
};

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
  // (a, b) is where the x axis lands and (c, d) where the y axis lands. The factories' brace lists
  // depend on this field order.
  float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

  static Affine2 Identity() { return {}; }
  static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Positive angles turn the x axis towards the y axis: 90 degrees takes (1, 0) to about (0, 1),
  // which is counter-clockwise with y up.
  static Affine2 Rotation(float degrees) {
    float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Translation * Rotation * Scale, the order of a transform's local matrix.
  static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
    // Scaling first means each column of the rotation is multiplied by its own axis factor, which
    // saves two full matrix products.
    Affine2 m = Rotation(degrees);
    m.a *= s.x;
    m.b *= s.x;
    m.c *= s.y;
    m.d *= s.y;
    m.tx = t.x;
    m.ty = t.y;
    return m;
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, for directions and offsets that must not move with the origin.
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The product applies `o` first and then this matrix, so a parent's matrix goes on the left of
  // its child's.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float Determinant() const { return a * d - b * c; }
  // Inverts the 2x2 part, then sends the negated translation through it. Scale 2 with translation
  // (3, 4) gives scale 0.5 with translation (-1.5, -2), which takes (3, 4) back to (0, 0).
  Affine2 Inverse() const {
    float det = Determinant();
    // A matrix that flattens the plane has no inverse; the identity is returned instead of
    // dividing by zero. Callers that must tell the cases apart check Determinant().
    if (det == 0.f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Rotation in degrees of the x axis, and the length of each axis.
  float RotationDegrees() const { return std::atan2(b, a) / kDegToRad; }
  // Lengths are never negative, so a mirrored axis loses its sign here; a negative Determinant()
  // still shows the mirroring.
  Vec2 AxisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

inline float Clamp01(float v) {
  return std::clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace engine
