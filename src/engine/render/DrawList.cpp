/*
 * Gathers a frame's triangles into shared vertex and index arrays and starts a new command
 * wherever the texture or clip changes. Vertices are added first, and their indices then go to
 * AddTriangle or AddQuad, which take the clip in force at that moment.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  clip_stack_.clear();
  clip_.reset();
}

uint32_t DrawList::AddVertex(const Vertex& v) {
  vertices_.push_back(v);
  return static_cast<uint32_t>(vertices_.size() - 1);
}

// The reference holds only until the next command is added. Indices are appended at the end alone,
// so extending the last command keeps its range contiguous.
DrawCommand& DrawList::CommandFor(const Texture* texture) {
  if (commands_.empty() || commands_.back().texture != texture || commands_.back().clip != clip_)
    commands_.push_back({texture, clip_, static_cast<uint32_t>(indices_.size()), 0});
  return commands_.back();
}

void DrawList::AddTriangle(const Texture* texture, uint32_t a, uint32_t b, uint32_t c) {
  DrawCommand& cmd = CommandFor(texture);
  indices_.insert(indices_.end(), {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
  cmd.index_count += 3;
}

void DrawList::AddQuad(const Texture* texture, uint32_t v) {
  DrawCommand& cmd = CommandFor(texture);
  int i = static_cast<int>(v);
  indices_.insert(indices_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
  cmd.index_count += 6;
}

void DrawList::PushClip(const PixelRect& rect) {
  // Saved even when there is no clip, so that each pop restores the exact state before its push.
  clip_stack_.push_back(clip_);
  if (!clip_) {
    clip_ = rect;
    return;
  }
  int x0 = std::max(clip_->x, rect.x), y0 = std::max(clip_->y, rect.y);
  int x1 = std::min(clip_->x + clip_->w, rect.x + rect.w);
  int y1 = std::min(clip_->y + clip_->h, rect.y + rect.h);
  // {0, 0, 100, 100} and {80, 20, 50, 50} leave {80, 20, 20, 50}. Rectangles that do not meet
  // leave an empty clip, not none.
  clip_ = PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void DrawList::PopClip() {
  if (clip_stack_.empty()) return;
  clip_ = clip_stack_.back();
  clip_stack_.pop_back();
}

Vertex DrawList::MakeVertex(Vec2 pos, Color c, Vec2 uv) {
  auto byte = [](float f) { return static_cast<uint8_t>(Clamp01(f) * 255.f + 0.5f); };
  return {pos.x, pos.y, byte(c.r), byte(c.g), byte(c.b), byte(c.a), uv.x, uv.y};
}

}  // namespace engine
