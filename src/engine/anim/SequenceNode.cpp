/*
 * Plays child tweens and callbacks by moving a play head over entries sorted by start time. Before
 * the start, the add methods pass CanEdit, and for tweens Adopt, then place the entry and grow the
 * duration. Afterwards Render turns loop and eased progress into a position, and Drive visits the
 * entries from last_position_ to there in the direction of travel. Children and callbacks may
 * interrupt the sequence, so each visit checks the epoch taken at the start of Render and a false
 * result unwinds the whole step.
 */
#include "engine/anim/SequenceNode.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"

namespace engine {

namespace {
// The play head before a loop's first frame, so entries at time 0 still count as passed.
constexpr float kBeforeStart = -std::numeric_limits<float>::infinity();
}  // namespace

SequenceNode::SequenceNode() : TweenNode(0.f), last_position_(kBeforeStart) {
  // Linear keeps the play head in step with time; another ease would shift the moments at which
  // entries run.
  SetEase(Ease::kLinear);
}

bool SequenceNode::CanEdit(std::string_view what) const {
  // A nested sequence is closed too, because its parent placed it by the length it had when added.
  if (!started() && !nested() && !killed()) return true;
  Log::Warning("Sequence: {} ignored, the sequence is already playing or inside another", what);
  return false;
}

bool SequenceNode::Adopt(const std::shared_ptr<TweenNode>& tween) {
  if (!tween || tween.get() == this || tween->killed()) {
    Log::Warning("Sequence: cannot add a tween that is gone");
    return false;
  }
  if (tween->nested() || tween->started()) {
    Log::Warning("Sequence: cannot add a tween that is already playing or in a sequence");
    return false;
  }
  if (tween->loops() < 0) {
    Log::Warning("Sequence: an endless tween inside a sequence plays once");
    // Without a finite length, the entries appended after it would have no start time.
    tween->SetLoops(1, tween->loopType());
  }
  tween->MarkNested();
  return true;
}

void SequenceNode::AddEntry(Entry entry) {
  float end = entry.start + (entry.tween ? entry.tween->fullDuration() : 0.f);
  SetDuration(std::max(duration(), end));
  // upper_bound puts the new entry behind those with the same start, so equal times play in the
  // order added.
  auto later = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                                [](float start, const Entry& e) { return start < e.start; });
  entries_.insert(later, std::move(entry));
}

void SequenceNode::ShiftEntries(float seconds) {
  for (Entry& e : entries_) e.start += seconds;
  // Moved along with the entries, so a later Join still lines up with the same tween.
  last_tween_start_ += seconds;
  SetDuration(duration() + seconds);
}

bool SequenceNode::Append(const std::shared_ptr<TweenNode>& tween) {
  // Tweens of 1 s and 2 s appended in turn start at 0 and 1 and end at 3; a Join then starts at 1.
  return Insert(duration(), tween);
}

bool SequenceNode::Join(const std::shared_ptr<TweenNode>& tween) {
  return Insert(last_tween_start_, tween);
}

bool SequenceNode::Insert(float at, const std::shared_ptr<TweenNode>& tween) {
  if (!CanEdit("adding a tween") || !Adopt(tween)) return false;
  last_tween_start_ = std::max(0.f, at);
  AddEntry({last_tween_start_, tween, nullptr});
  return true;
}

bool SequenceNode::Prepend(const std::shared_ptr<TweenNode>& tween) {
  if (!CanEdit("prepending a tween") || !Adopt(tween)) return false;
  // Shifting comes first, or the new entry would be moved as well.
  ShiftEntries(tween->fullDuration());
  last_tween_start_ = 0.f;
  AddEntry({0.f, tween, nullptr});
  return true;
}

bool SequenceNode::AppendInterval(float seconds) {
  if (!CanEdit("adding an interval")) return false;
  SetDuration(duration() + std::max(0.f, seconds));
  return true;
}

bool SequenceNode::PrependInterval(float seconds) {
  if (!CanEdit("prepending an interval")) return false;
  ShiftEntries(std::max(0.f, seconds));
  return true;
}

bool SequenceNode::AppendCallback(Callback callback) {
  return InsertCallback(duration(), std::move(callback));
}

bool SequenceNode::InsertCallback(float at, Callback callback) {
  if (!CanEdit("adding a callback")) return false;
  AddEntry({std::max(0.f, at), nullptr, std::move(callback)});
  return true;
}

void SequenceNode::Render(int loop, float eased) {
  const uint32_t current = epoch();
  // The loop count went back: start this loop afresh, which also runs its callbacks up to the new
  // position again.
  if (loop < last_loop_) {
    RewindChildren();
    last_loop_ = loop;
    last_position_ = kBeforeStart;
  }
  // Finish every loop passed since the last frame before showing the new one.
  while (last_loop_ < loop) {
    float loop_end = IsMirrored(last_loop_) ? 0.f : duration();
    // For a 2 s restarting sequence that goes from 1.5 in one loop to 0.3 in the next, this drives
    // 1.5 to 2; the children are then rewound and the last call drives from the start to 0.3.
    if (!Drive(last_position_, loop_end, current)) return;
    ++last_loop_;
    if (loopType() == LoopType::kYoyo) {
      // The next loop runs back from where this one ended, so the children keep their state.
      last_position_ = loop_end;
    } else {
      RewindChildren();
      last_position_ = kBeforeStart;
    }
  }
  Drive(last_position_, eased * duration(), current);
}

bool SequenceNode::Drive(float from, float to, uint32_t epoch) {
  // Stored before entries run, so a position set by a callback that restarts the sequence is not
  // overwritten.
  last_position_ = to;
  if (to >= from) {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (!VisitEntry(entries_[i], from, to, epoch)) return false;
  } else {
    for (size_t i = entries_.size(); i-- > 0;)
      if (!VisitEntry(entries_[i], from, to, epoch)) return false;
  }
  return true;
}

bool SequenceNode::VisitEntry(Entry& entry, float from, float to, uint32_t epoch) {
  if (entry.callback) {
    // The position left is excluded and the one reached is included, so a callback at the turning
    // point of a yoyo runs once, not on both sides.
    bool passed = to >= from ? (from < entry.start && entry.start <= to)
                             : (to <= entry.start && entry.start < from);
    if (!passed) return true;
    // The copy keeps the function alive if the call changes or frees the entries.
    Callback call = entry.callback;
    call();
    return !Interrupted(epoch);
  }
  TweenNode& child = *entry.tween;
  if (child.killed()) return true;
  float child_from = from - entry.start;
  float child_to = to - entry.start;
  float child_end = child.fullDuration();
  bool before_it = child_from < 0.f && child_to < 0.f;
  // A finished child is still visited until its completion has fired. A step that jumps right over
  // a child, say from -1 to 5 for one of 2 s, passes neither test and drives it to its end.
  bool after_it = child_from >= child_end && child_to >= child_end && child.completeFired();
  if (before_it || after_it) return true;
  // At the sequence's end every child is at its end, whatever rounding the start times carry.
  if (to >= duration()) child_to = std::max(child_to, child_end);
  child.GoTo(child_to);
  return !Interrupted(epoch);
}

void SequenceNode::RewindChildren() {
  // Latest first, so the earliest tween of a property leaves its start value.
  for (size_t i = entries_.size(); i-- > 0;)
    if (entries_[i].tween && !entries_[i].tween->killed()) entries_[i].tween->Rewind();
}

void SequenceNode::RenderFirstFrame() {
  RewindChildren();
  last_loop_ = 0;
  // Leaves callbacks at time 0 to the first Render.
  last_position_ = kBeforeStart;
}

void SequenceNode::OnKilled() {
  // The children are played by this sequence alone, so they end with it.
  for (Entry& e : entries_)
    if (e.tween) e.tween->Kill();
}

}  // namespace engine
