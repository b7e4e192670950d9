#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Edge widths in pixels that stay unstretched when a sprite is drawn nine-sliced.
struct SpriteBorder {
  float left = 0.f;
  float bottom = 0.f;
  float right = 0.f;
  float top = 0.f;
  bool IsZero() const { return left == 0.f && bottom == 0.f && right == 0.f && top == 0.f; }
};

// A named region of a texture (an atlas page). `pixel_rect` is in texture pixels with the origin
// at the top-left of the page; its size is the sprite's native size in canvas units.
struct Sprite {
  std::string atlas;
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect pixel_rect;
  SpriteBorder border;
  Vec2 pivot{0.5f, 0.5f};

  Vec2 size() const { return pixel_rect.size(); }
  // "atlas/name", the form tools and the automation driver report.
  std::string FullName() const { return atlas.empty() ? name : atlas + "/" + name; }
};

}  // namespace engine
