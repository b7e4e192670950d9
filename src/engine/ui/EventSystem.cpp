/*
 * Turns input events into calls on component handlers. Process stores the frame's canvases and
 * takes the events in order: pointer events go through Raycast, DispatchTarget and MakeEventData
 * to UpdateHover and then Press, Move or Release, while keys and text go straight to the selected
 * object. Each pointer id has its own PointerState; Press fills in the targets, and Move and
 * Release work from them rather than from what is under the pointer later. FindHandler picks the
 * object that receives an event and Execute calls the handlers on it. Objects and canvases are
 * held between events as weak references.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

// A handler kind that declares kKind can be turned down at run time by a component that is also an
// IPointerEventFilter. FindHandler then passes over that component and carries on upwards. Kinds
// without kKind, such as those in FocusHandlers.h, skip the filter.
template <class Handler>
bool IsHandler(Component& c) {
  if (!c.isActiveAndEnabled() || !dynamic_cast<Handler*>(&c)) return false;
  if constexpr (requires { Handler::kKind; }) {
    auto* filter = dynamic_cast<IPointerEventFilter*>(&c);
    return !filter || filter->Handles(Handler::kKind);
  }
  return true;
}

template <class Handler>
bool HasHandler(const GameObject& object) {
  for (const auto& c : object.components())
    if (IsHandler<Handler>(*c)) return true;
  return false;
}

// The first object from `from` upwards with an active handler of any of the kinds.
template <class... Handlers>
GameObject* FindHandler(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent())
    if ((HasHandler<Handlers>(*o) || ...)) return o;
  return nullptr;
}

// Calls `call` on every active handler of the kind on `target`. Handlers may add components or
// disable the object, so the list is walked by index and each one re-checked.
template <class Handler, class Call>
void Execute(GameObject* target, Call&& call) {
  // Callers pass the results of FindHandler and Weak::Get unchecked, so null simply means nobody
  // to notify.
  if (!target) return;
  for (size_t i = 0; i < target->components().size(); ++i) {
    Component* c = target->components()[i].get();
    if (IsHandler<Handler>(*c)) call(*dynamic_cast<Handler*>(c));
  }
}

// Whether the CanvasGroups on `object`, given the state inherited from above, keep raycasts from
// the object's graphics.
bool GroupsBlockRaycasts(const GameObject& object, bool blocked_above) {
  bool blocked = blocked_above;
  for (const auto& c : object.components()) {
    auto* group = dynamic_cast<const CanvasGroup*>(c.get());
    if (!group || !group->enabled()) continue;
    // True means raycasts pass through. A group that ignores its parents replaces the inherited
    // state instead of adding to it: with blocked_above true, a group with ignoreParentGroups and
    // blocksRaycasts both set gives false, and its subtree can be hit again.
    blocked = group->ignoreParentGroups() ? !group->blocksRaycasts()
                                          : blocked || !group->blocksRaycasts();
  }
  return blocked;
}

// Only an object with an enabled Mask clips. Without one, children that reach outside their
// parent's rect can still be hit.
bool ClipsOut(const GameObject& object, const Rect& rect, Vec2 local_point) {
  for (const auto& c : object.components()) {
    auto* mask = dynamic_cast<const Mask*>(c.get());
    if (mask && mask->enabled() && !rect.Contains(local_point)) return true;
  }
  return false;
}

// Collects the hits in `object`'s subtree, top-most first. `parent_point` is the point in the
// parent's local space and `parent_rect` the parent's rect, handed down so that each rect on the
// way is worked out once.
void CollectHits(GameObject& object, Vec2 parent_point, const Rect& parent_rect, bool blocked_above,
                 const RaycastHit& base, std::vector<RaycastHit>& out) {
  if (!object.activeInHierarchy()) return;
  const RectTransform& transform = object.transform();
  Affine2 local = transform.LocalMatrixIn(parent_rect);
  // A transform scaled to zero on an axis has no inverse, so the point can't be mapped into it;
  // the whole subtree is skipped.
  if (local.Determinant() == 0.f) return;
  Vec2 point = local.Inverse().Apply(parent_point);
  const Rect rect = transform.RectIn(parent_rect);
  if (ClipsOut(object, rect, point)) return;
  bool blocked = GroupsBlockRaycasts(object, blocked_above);
  const auto& children = object.children();
  // Later siblings are on top and children are above their parent, so walking backwards and
  // recursing before looking at this object's own graphics yields the hits top-most first without
  // sorting.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    CollectHits(**it, point, rect, blocked, base, out);
  // Tested only after the children, because a group further down may ignore its parents and be
  // hittable although this object is not.
  if (blocked) return;
  for (const auto& c : object.components()) {
    auto* graphic = dynamic_cast<Graphic*>(c.get());
    if (!graphic || !graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
    if (!graphic->IsRaycastHit(point)) continue;
    RaycastHit hit = base;
    hit.graphic = graphic;
    hit.object = &object;
    out.push_back(hit);
  }
}

// Highest sorting order first; among equal orders the later canvas is on top.
std::vector<Canvas*> TopMostFirst(const std::vector<Canvas*>& canvases) {
  // The stable sort keeps the reversed order among equals. Canvases A, B, C with orders 1, 0, 0
  // are reversed to C, B, A and sorted to A, C, B.
  std::vector<Canvas*> order(canvases.rbegin(), canvases.rend());
  std::stable_sort(order.begin(), order.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
  return order;
}

}  // namespace

void EventSystem::SetCanvases(const std::vector<Canvas*>& canvases) {
  canvases_.assign(canvases.begin(), canvases.end());
}

std::vector<Canvas*> EventSystem::LiveCanvases() const {
  std::vector<Canvas*> live;
  for (const Weak<Canvas>& c : canvases_)
    if (c) live.push_back(c.Get());
  return live;
}

void EventSystem::Process(const std::vector<InputEvent>& events,
                          const std::vector<Canvas*>& canvases) {
  SetCanvases(canvases);
  // selected() is null for an inactive object too, so a selection that was deactivated is dropped
  // here, with no OnDeselect call.
  if (!selected()) selected_.Reset();
  primary_pressed_this_frame_ = false;
  for (const InputEvent& event : events) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
      // Tracked before dispatch and outside HandlePointer, which returns early while input is
      // blocked; the primary state therefore stays current during a block.
      if (pointer->pointer_id == 0) TrackPrimary(*pointer);
      HandlePointer(*pointer);
    } else if (const auto* key = std::get_if<KeyEvent>(&event))
      HandleKey(*key);
    else if (const auto* text = std::get_if<TextInputEvent>(&event))
      HandleText(*text);
  }
}

void EventSystem::TrackPrimary(const PointerEvent& event) {
  if (event.action == PointerAction::kDown) {
    primary_pressed_this_frame_ = true;
    primary_held_ = true;
  } else if (event.action == PointerAction::kUp) {
    primary_held_ = false;
  }
  primary_position_ = event.position;
}

// Skips TrackPrimary, so injected events leave primaryHeld, primaryPosition and
// primaryPressedThisFrame alone. Blocked input still drops them.
void EventSystem::InjectPointer(const PointerEvent& event) {
  HandlePointer(event);
}

std::vector<RaycastHit> EventSystem::Raycast(Vec2 screen_pixel) const {
  return Raycast(screen_pixel, LiveCanvases());
}

std::vector<RaycastHit> EventSystem::Raycast(Vec2 screen_pixel,
                                             const std::vector<Canvas*>& canvases) const {
  std::vector<RaycastHit> hits;
  for (Canvas* canvas : TopMostFirst(canvases)) {
    if (!canvas || !canvas->isActiveAndEnabled()) continue;
    GameObject& root = canvas->gameObject();
    RaycastHit base;
    base.canvas = canvas;
    base.canvas_position = canvas->ScreenToCanvas(screen_pixel);
    base.world_position = canvas->ScreenToWorld(screen_pixel);
    const RectTransform* parent = root.transform().parent();
    // CollectHits expects the point in the space of the root's parent. A root without a parent
    // takes the world position as it is, with an empty parent rect.
    Vec2 parent_point =
        parent ? parent->InverseTransformPoint(base.world_position) : base.world_position;
    CollectHits(root, parent_point, parent ? parent->rect() : Rect{}, false, base, hits);
  }
  return hits;
}

const RaycastHit* EventSystem::DispatchTarget(const std::vector<RaycastHit>& hits) const {
  // Only the front hit counts. If its canvas is blocked the result is null rather than the next
  // hit, which is how a blocked canvas still covers those below it.
  if (hits.empty() || IsCanvasBlocked(*hits.front().canvas)) return nullptr;
  return &hits.front();
}

// Resolves the target as a real click would, but without touching any pointer state or calling
// handlers.
GameObject* EventSystem::ClickTargetAt(Vec2 screen_pixel) const {
  if (input_blocked_) return nullptr;
  std::vector<RaycastHit> hits = Raycast(screen_pixel);
  const RaycastHit* top = DispatchTarget(hits);
  return top ? FindHandler<IPointerClickHandler>(top->object) : nullptr;
}

void EventSystem::SetInputBlocked(bool blocked) {
  if (blocked == input_blocked_) return;
  if (blocked) CancelPointers();
  input_blocked_ = blocked;
}

void EventSystem::SetCanvasBlocked(Canvas& canvas, bool blocked) {
  // Removing any earlier entry first keeps at most one per canvas, so a single unblock undoes
  // repeated blocks. Entries of destroyed canvases are dropped along the way.
  std::erase_if(blocked_canvases_, [&](const Weak<Canvas>& c) { return !c || c == &canvas; });
  if (blocked) blocked_canvases_.emplace_back(&canvas);
}

bool EventSystem::IsCanvasBlocked(const Canvas& canvas) const {
  return std::any_of(blocked_canvases_.begin(), blocked_canvases_.end(),
                     [&](const Weak<Canvas>& c) { return c.Get() == &canvas; });
}

GameObject* EventSystem::selected() const {
  GameObject* object = selected_.Get();
  return object && object->activeInHierarchy() ? object : nullptr;
}

void EventSystem::SetSelected(GameObject* object) {
  if (selected_.Get() == object) return;
  GameObject* previous = selected_.Get();
  // Stored before the handlers run, so OnDeselect already sees the new selection and a nested
  // SetSelected call is not overwritten afterwards.
  selected_ = object;
  Execute<IDeselectHandler>(previous, [&](IDeselectHandler& h) { h.OnDeselect(*this); });
  // A deselect handler may have selected something else meanwhile.
  if (selected_.Get() != object) return;
  Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(*this); });
}

// Keys and text are not held back by input_blocked_, which concerns pointers only. If the selected
// object went inactive earlier in the frame, IsHandler's active check keeps the call from it.
void EventSystem::HandleKey(const KeyEvent& event) {
  Execute<ITextInputHandler>(selected_.Get(),
                             [&](ITextInputHandler& h) { h.OnKey(event.key, *this); });
}

void EventSystem::HandleText(const TextInputEvent& event) {
  Execute<ITextInputHandler>(selected_.Get(),
                             [&](ITextInputHandler& h) { h.OnTextInput(event.text); });
}

PointerEventData EventSystem::MakeEventData(const PointerEvent& event, const RaycastHit* hit,
                                            const PointerState& state) {
  PointerEventData data;
  data.event_system = this;
  data.pointer_id = event.pointer_id;
  data.screen_position = event.position;
  // On a down event the state is not pressed yet, so the press position is the event's own.
  data.press_position = state.pressed ? state.press_position : event.position;
  data.hit = hit ? hit->object : nullptr;
  data.pressed = state.press_target.Get();
  data.dragged = state.drag_target.Get();
  data.dragging = state.dragging;
  // During a press the canvas it began on is used even when the pointer is over another one, so
  // positions and deltas stay in one coordinate space. Otherwise the hit's canvas is taken, then
  // the top-most live one.
  Canvas* canvas = state.pressed ? state.press_canvas.Get() : nullptr;
  if (!canvas && hit) canvas = hit->canvas;
  if (!canvas) {
    std::vector<Canvas*> live = TopMostFirst(LiveCanvases());
    if (!live.empty()) canvas = live.front();
  }
  data.canvas = canvas;
  if (canvas) {
    data.canvas_position = canvas->ScreenToCanvas(event.position);
    data.world_position = canvas->ScreenToWorld(event.position);
    data.delta = data.canvas_position - canvas->ScreenToCanvas(state.last_position);
  }
  return data;
}

void EventSystem::HandlePointer(const PointerEvent& event) {
  if (input_blocked_) return;
  auto [it, inserted] = pointers_.try_emplace(event.pointer_id);
  PointerState& state = it->second;
  // A new pointer starts from its own position, which makes its first delta zero.
  if (inserted) state.last_position = event.position;
  std::vector<RaycastHit> hits = Raycast(event.position);
  const RaycastHit* top = DispatchTarget(hits);
  GameObject* hit = top ? top->object : nullptr;
  PointerEventData data = MakeEventData(event, top, state);
  // Hover is updated before the action, so a touch that lands on a new object sends enter before
  // down.
  UpdateHover(state, hit, data);
  switch (event.action) {
    case PointerAction::kDown:
      Press(state, hit, data);
      break;
    case PointerAction::kMove:
      Move(state, data);
      break;
    case PointerAction::kUp:
      Release(state, hit, data);
      break;
  }
  state.last_position = event.position;
}

void EventSystem::UpdateHover(PointerState& state, GameObject* hit, const PointerEventData& data) {
  // Moving between two graphics below the same handler resolves to the same target and sends
  // nothing. A null hit resolves to null, which leaves only the exit.
  GameObject* target = FindHandler<IPointerEnterHandler, IPointerExitHandler>(hit);
  GameObject* previous = state.hover_target.Get();
  if (target == previous) return;
  state.hover_target = target;
  Execute<IPointerExitHandler>(previous, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  Execute<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed_hit) {
  // A press only ever clears the selection here; selecting the pressed object is up to its
  // handlers. Pressing empty space resolves to null and so deselects.
  if (FindHandler<ISelectHandler>(pressed_hit) != selected_.Get()) SetSelected(nullptr);
}

void EventSystem::Press(PointerState& state, GameObject* hit, PointerEventData& data) {
  state.pressed = true;
  state.dragging = false;
  state.press_position = data.screen_position;
  state.press_canvas = data.canvas;
  DeselectIfSelectionChanged(hit);
  // Either interface qualifies, so an object that handles only the up event is still remembered
  // for Release.
  GameObject* press_target = FindHandler<IPointerDownHandler, IPointerUpHandler>(hit);
  state.press_target = press_target;
  state.click_target = FindHandler<IPointerClickHandler>(hit);
  state.drag_target = FindHandler<IDragHandler>(hit);
  // The event data was built before the press was recorded, so the new targets are copied in for
  // the down handlers.
  data.press_position = state.press_position;
  data.pressed = press_target;
  data.dragged = state.drag_target.Get();
  Execute<IPointerDownHandler>(press_target,
                               [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

bool EventSystem::ExceedsDragThreshold(const PointerState& state, Vec2 screen_position) const {
  Canvas* canvas = state.press_canvas.Get();
  float scale = canvas && canvas->scaleFactor() > 0.f ? canvas->scaleFactor() : 1.f;
  // Dividing by the canvas scale turns pixels into canvas units. With a threshold of 10 and a
  // scale of 2, 20 pixels give exactly 10 and do not start a drag, while 21 give 10.5 and do.
  return Vec2::Distance(screen_position, state.press_position) / scale > drag_threshold_;
}

void EventSystem::Move(PointerState& state, PointerEventData& data) {
  if (!state.pressed) return;
  GameObject* drag_target = state.drag_target.Get();
  // Without a drag target the press stays a possible click however far the pointer wanders.
  if (!drag_target) return;
  if (!state.dragging && ExceedsDragThreshold(state, data.screen_position)) {
    state.dragging = true;
    state.click_target.Reset();
    data.dragging = true;
    // A press handler that is not the dragged object lets go when the drag takes over.
    GameObject* press_target = state.press_target.Get();
    if (press_target && press_target != drag_target) {
      Execute<IPointerUpHandler>(press_target, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      // Cleared so that Release does not send a second up to the same object.
      state.press_target.Reset();
      data.pressed = nullptr;
    }
    Execute<IBeginDragHandler>(drag_target, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  // The move that crosses the threshold sends both begin-drag and the first drag. The flag is read
  // again because a begin-drag handler that blocks input has already ended the drag through
  // CancelPointers.
  if (state.dragging) Execute<IDragHandler>(drag_target, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerState& state, GameObject* hit, PointerEventData& data) {
  // An up with no press behind it, for example after CancelPointers has ended the press, does
  // nothing.
  if (!state.pressed) return;
  GameObject* press_target = state.press_target.Get();
  Execute<IPointerUpHandler>(press_target, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* click_target = state.click_target.Get();
  // The release must lead up to the same click handler as the press, not to the same graphic:
  // pressing a button's label and releasing on its background still clicks.
  if (!state.dragging && click_target && FindHandler<IPointerClickHandler>(hit) == click_target) {
    last_click_target_ = click_target;
    Execute<IPointerClickHandler>(click_target,
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (state.dragging)
    Execute<IEndDragHandler>(state.drag_target.Get(),
                             [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  state.pressed = false;
  state.dragging = false;
  state.press_target.Reset();
  state.click_target.Reset();
  state.drag_target.Reset();
}

void EventSystem::CancelPointers() {
  for (auto& [id, state] : pointers_) {
    PointerEvent release{PointerAction::kUp, state.last_position, id};
    PointerEventData data = MakeEventData(release, nullptr, state);
    // Ends each pointer as an up at its last position. Clearing the click target and passing a
    // null hit rule out a click, and the null hit also makes UpdateHover send the exit.
    state.click_target.Reset();
    Release(state, nullptr, data);
    UpdateHover(state, nullptr, data);
  }
}

}  // namespace engine
