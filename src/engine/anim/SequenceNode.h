#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/TweenNode.h"

namespace engine {

// A timeline of tweens and callbacks played as one node. Its children are driven by it (they
// leave the manager when added) and capture their start values when the timeline first reaches
// them. Entries can only be added before the sequence starts.
//
// Callbacks run when the play head passes their time, in either direction (yoyo loops play the
// timeline backwards).
class SequenceNode final : public TweenNode {
 public:
  SequenceNode();

  bool Append(const std::shared_ptr<TweenNode>& tween);
  // At the start of the tween added last (by Append, Join, Insert or Prepend).
  bool Join(const std::shared_ptr<TweenNode>& tween);
  bool Insert(float at, const std::shared_ptr<TweenNode>& tween);
  // Before everything, which moves later by the tween's length.
  bool Prepend(const std::shared_ptr<TweenNode>& tween);
  bool AppendInterval(float seconds);
  bool PrependInterval(float seconds);
  bool AppendCallback(Callback callback);
  bool InsertCallback(float at, Callback callback);

 protected:
  void Render(int loop, float eased) override;
  void RenderFirstFrame() override;
  void OnKilled() override;

 private:
  struct Entry {
    float start = 0.f;
    std::shared_ptr<TweenNode> tween;
    Callback callback;
  };

  bool CanEdit(std::string_view what) const;
  bool Adopt(const std::shared_ptr<TweenNode>& tween);
  void AddEntry(Entry entry);
  void ShiftEntries(float seconds);
  void RewindChildren();
  bool IsMirrored(int loop) const { return loopType() == LoopType::kYoyo && loop % 2 == 1; }
  // Moves the play head within one loop; false when a callback interrupted the sequence.
  bool Drive(float from, float to, uint32_t epoch);
  bool VisitEntry(Entry& entry, float from, float to, uint32_t epoch);

  std::vector<Entry> entries_;
  float last_tween_start_ = 0.f;
  int last_loop_ = 0;
  float last_position_;
};

}  // namespace engine
