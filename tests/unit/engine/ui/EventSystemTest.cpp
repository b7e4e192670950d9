/*
 * Checks which object the event system picks under a pointer and which events it then sends, in
 * what order. Boxes are placed on canvases in canvas units; the tests ask for the hits directly or
 * feed pointer events in and compare what recorders and listeners append to log_. Direct queries
 * made before any event need SetCanvases first, while Process is handed the canvases with the
 * events. Hover state lives in events_ between calls, so a tap can begin with the exit from the
 * object of the tap before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiInputFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIEventListener.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

class EventSystemTest : public UiInputFixture {
 protected:
  // Keeps the order of Raycast, topmost first. The canvas point is turned into a pixel because
  // Raycast works on screen positions.
  std::vector<std::string> HitNames(Vec2 canvas_point) const {
    std::vector<std::string> names;
    for (const RaycastHit& hit : events_.Raycast(Pixel(canvas_point)))
      names.push_back(hit.object->name());
    return names;
  }
  std::string TopHit(Vec2 canvas_point) const {
    std::vector<std::string> names = HitNames(canvas_point);
    return names.empty() ? "" : names.front();
  }
  EventRecorder* Record(GameObject* object) { return object->AddComponent<EventRecorder>(&log_); }

  Log log_;
};

TEST_F(EventSystemTest, RaycastListsLaterSiblingsAndDeeperChildrenFirst) {
  GameObject* panel = AddBox(root(), "panel", {0, 0}, {1000, 1000});
  GameObject* a = AddBox(*panel, "a", {0, 0}, {200, 200});
  AddBox(*a, "a1", {0, 0}, {50, 50});
  AddBox(*panel, "b", {50, 0}, {200, 200});
  events_.SetCanvases(canvases_);

  // At x = 0, b (-50 to 150) overlaps a (-100 to 100). The later sibling b comes before a's whole
  // subtree, and a1 comes before its parent a.
  EXPECT_EQ(HitNames({0, 0}), (std::vector<std::string>{"b", "a1", "a", "panel"}));
  EXPECT_EQ(HitNames({-90, 0}), (std::vector<std::string>{"a", "panel"}));
  EXPECT_EQ(HitNames({140, 0}), (std::vector<std::string>{"b", "panel"}));
  EXPECT_TRUE(HitNames({600, 0}).empty());
}

TEST_F(EventSystemTest, HitsFollowPositionRotationAndScale) {
  GameObject* holder = root().CreateChild("holder");
  holder->transform().SetAnchoredPosition({300, -200});
  holder->transform().SetLocalScale({2, 2});
  GameObject* diamond = AddBox(*holder, "diamond", {0, 0}, {100, 100});
  diamond->transform().SetLocalRotation(45);
  events_.SetCanvases(canvases_);

  // The diamond's half-diagonal is 2 * 50 * sqrt(2), about 141 units.
  struct Case {
    Vec2 point;
    bool hit;
  };
  // A point is inside when |dx| + |dy| from the centre stays below about 141: 135 + 0 hits, while
  // 95 + 95 = 190 misses although an unrotated box with half-side 100 would contain it.
  for (const Case& c :
       {Case{{300, -200}, true}, Case{{300 + 135, -200}, true}, Case{{300, -200 + 135}, true},
        Case{{300 + 95, -200 + 95}, false}, Case{{300 + 150, -200}, false}, Case{{0, 0}, false}})
    EXPECT_EQ(TopHit(c.point) == "diamond", c.hit) << c.point.x << "," << c.point.y;
}

TEST_F(EventSystemTest, SkipsWhatIsNotARaycastTarget) {
  GameObject* below = AddBox(root(), "below", {0, 0}, {400, 400});
  struct Case {
    const char* name;
    void (*disable)(GameObject&);
  };
  const Case cases[] = {
      {"inactive", [](GameObject& o) { o.SetActive(false); }},
      {"graphic disabled", [](GameObject& o) { o.GetComponent<Graphic>()->SetEnabled(false); }},
      {"not a target", [](GameObject& o) { o.GetComponent<Graphic>()->SetRaycastTarget(false); }},
      {"zero scale",
       [](GameObject& o) {
         // A zero scale collapses the box to a point, so it has no area left to hit.
         o.transform().SetLocalScale({0, 0});
       }},
  };
  events_.SetCanvases(canvases_);
  for (const Case& c : cases) {
    GameObject* top = AddBox(root(), c.name, {0, 0}, {400, 400});
    EXPECT_EQ(TopHit({0, 0}), c.name);
    c.disable(*top);
    EXPECT_EQ(TopHit({0, 0}), "below") << c.name;
    top->SetActive(false);
  }
  EXPECT_EQ(below->name(), TopHit({0, 0}));
}

TEST_F(EventSystemTest, LaterSiblingCoveringAnEarlierOneTakesTheClick) {
  Record(AddBox(root(), "under", {0, 0}, {300, 300}));
  Record(AddBox(root(), "over", {100, 0}, {300, 300}));

  Tap({0, 0});
  Tap({-120, 0});

  // Releasing does not end the hover: exit:over is sent when the second tap lands on under, ahead
  // of enter:under. The first tap at x = 0 lies in both boxes, the second at -120 is left of
  // over's edge at -50.
  EXPECT_EQ(log_, (Log{"enter:over", "down:over", "up:over", "click:over", "exit:over",
                       "enter:under", "down:under", "up:under", "click:under"}));
}

TEST_F(EventSystemTest, GroupThatDoesNotBlockRaycastsLetsClicksThrough) {
  Record(AddBox(root(), "under", {0, 0}, {300, 300}));
  GameObject* overlay = AddBox(root(), "overlay", {0, 0}, {300, 300});
  Record(overlay);
  GameObject* badge = AddBox(*overlay, "badge", {100, 100}, {50, 50});
  Record(badge);
  auto* group = overlay->AddComponent<CanvasGroup>();
  // The group applies to overlay and to its child badge, so raycasts pass through both.
  group->SetBlocksRaycasts(false);
  events_.SetCanvases(canvases_);

  EXPECT_EQ(TopHit({0, 0}), "under");
  EXPECT_EQ(TopHit({100, 100}), "under");
  // A group below that ignores its parents' groups takes raycasts again.
  auto* badge_group = badge->AddComponent<CanvasGroup>();
  badge_group->SetIgnoreParentGroups(true);
  EXPECT_EQ(TopHit({100, 100}), "badge");
  EXPECT_EQ(TopHit({0, 0}), "under");

  Tap({0, 0});
  EXPECT_EQ(log_, (Log{"enter:under", "down:under", "up:under", "click:under"}));
}

TEST_F(EventSystemTest, MaskClipsHitsOnItsDescendants) {
  Record(AddBox(root(), "background", {0, 0}, {1000, 1000}));
  GameObject* window = root().CreateChild("window");
  window->transform().SetSizeDelta({200, 200});
  // The window has no graphic of its own; the mask limits hits below it to the 200 x 200 rect,
  // -100 to 100 on both axes.
  window->AddComponent<Mask>();
  GameObject* content = AddBox(*window, "content", {0, 0}, {600, 600});
  AddBox(*content, "item", {200, 0}, {100, 100});
  events_.SetCanvases(canvases_);

  EXPECT_EQ(TopHit({50, 50}), "content");
  EXPECT_EQ(TopHit({90, 0}), "content");
  // The item spans 150 to 250 across, wholly outside the window, so the hit falls to the
  // background until the mask is disabled.
  EXPECT_EQ(TopHit({200, 0}), "background");
  EXPECT_EQ(TopHit({0, 150}), "background");
  window->GetComponent<Mask>()->SetEnabled(false);
  EXPECT_EQ(TopHit({200, 0}), "item");
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTop) {
  Canvas* popup = AddCanvas("Popup", 5);
  Canvas* hud = AddCanvas("Hud", 0);
  AddBox(root(), "game", {0, 0}, {400, 400});
  AddBox(popup->gameObject(), "dialog", {0, 0}, {200, 200});
  AddBox(hud->gameObject(), "hud", {0, 0}, {300, 300});
  events_.SetCanvases(canvases_);

  EXPECT_EQ(HitNames({0, 0}), (std::vector<std::string>{"dialog", "hud", "game"}));
  EXPECT_EQ(TopHit({120, 0}), "hud");
  // The new order takes effect without another SetCanvases call, and -1 puts the popup below both
  // other canvases.
  popup->SetSortingOrder(-1);
  EXPECT_EQ(HitNames({0, 0}), (std::vector<std::string>{"hud", "game", "dialog"}));
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAbove) {
  GameObject* card = AddBox(root(), "card", {0, 0}, {300, 300});
  GameObject* frame = card->CreateChild("frame");
  // The frame has no graphic, so the tap hits the icon. From there the events climb past frame to
  // the card, the first object with a handler.
  AddBox(*frame, "icon", {0, 0}, {100, 100});
  Record(card);

  Tap({0, 0});

  EXPECT_EQ(log_, (Log{"enter:card", "down:card", "up:card", "click:card"}));
  EXPECT_EQ(events_.lastClickTarget(), card);
  EXPECT_EQ(events_.ClickTargetAt(Pixel({0, 0})), card);
  EXPECT_EQ(events_.ClickTargetAt(Pixel({500, 0})), nullptr);
}

TEST_F(EventSystemTest, DragStaysWithThePressedObjectWhenThePointerLeavesIt) {
  Record(AddBox(root(), "left", {-200, 0}, {200, 200}));
  Record(AddBox(root(), "right", {200, 0}, {200, 200}));

  Down({-200, 0});
  // One move both leaves left and exceeds the drag threshold: the hover events come first, then
  // the drag begins on the pressed object. The drag also rules out a click on release.
  MoveTo({200, 0});
  Up({200, 0});

  EXPECT_EQ(log_, (Log{"enter:left", "down:left", "exit:left", "enter:right", "begindrag:left",
                       "drag:left", "up:left", "enddrag:left"}));
}

TEST_F(EventSystemTest, ReleasingOverAnotherObjectDoesNotClick) {
  auto* left = AddBox(root(), "left", {-200, 0}, {200, 200});
  auto* right = AddBox(root(), "right", {200, 0}, {200, 200});
  int left_clicks = 0, right_clicks = 0, left_ups = 0;
  UIEventListener::Get(*left).onClick = [&](GameObject&, const PointerEventData&) {
    ++left_clicks;
  };
  UIEventListener::Get(*left).onUp = [&](GameObject&, const PointerEventData&) { ++left_ups; };
  UIEventListener::Get(*right).onClick = [&](GameObject&, const PointerEventData&) {
    ++right_clicks;
  };

  Down({-200, 0});
  // No move is sent in between, so the release itself has to notice that its target differs from
  // the pressed one. The up still goes to left.
  Up({200, 0});

  EXPECT_EQ(left_clicks, 0);
  EXPECT_EQ(right_clicks, 0);
  EXPECT_EQ(left_ups, 1);
}

struct DragCase {
  float canvas_scale;  // output pixels per canvas unit
  // Straight-line length of the move; divided by canvas_scale it gives canvas units.
  float move_pixels;
  bool drags;
};

class DragThresholdTest : public EventSystemTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThresholdTest, DragStartsBeyondTheThresholdInCanvasUnitsAndCancelsTheClick) {
  const DragCase& c = GetParam();
  canvas_->FitToScreen(static_cast<int>(1080 * c.canvas_scale),
                       static_cast<int>(1920 * c.canvas_scale));
  Record(AddBox(root(), "piece", {0, 0}, {400, 400}));
  Vec2 start = Pixel({0, 0});
  // Sends raw pixels in place of canvas points, because the distance under test is given in
  // pixels.
  auto send = [&](PointerAction action, Vec2 pixel) {
    events_.Process({PointerEvent{action, pixel}}, canvases_);
  };

  send(PointerAction::kDown, start);
  // The factors 0.6 and 0.8 form a unit vector, so the diagonal move is move_pixels long.
  send(PointerAction::kMove, start + Vec2{c.move_pixels * 0.6f, c.move_pixels * 0.8f});
  send(PointerAction::kUp, start + Vec2{c.move_pixels * 0.6f, c.move_pixels * 0.8f});

  Log expected = c.drags ? Log{"enter:piece", "down:piece", "begindrag:piece",
                               "drag:piece",  "up:piece",   "enddrag:piece"}
                         : Log{"enter:piece", "down:piece", "up:piece", "click:piece"};
  EXPECT_EQ(log_, expected);
}

// The cases lie on both sides of a threshold between 9 and 11 canvas units: 18 pixels at scale 2
// are 9 units and still click, while 6 pixels at scale 0.5 are 12 units and drag.
INSTANTIATE_TEST_SUITE_P(Cases, DragThresholdTest,
                         ::testing::Values(DragCase{1.f, 9.f, false}, DragCase{1.f, 11.f, true},
                                           DragCase{0.5f, 4.5f, false}, DragCase{0.5f, 6.f, true},
                                           DragCase{2.f, 18.f, false}, DragCase{2.f, 22.f, true}));

TEST_F(EventSystemTest, DragCarriesPositionsAndDeltasInCanvasUnits) {
  GameObject* piece = AddBox(root(), "piece", {0, 0}, {400, 400});
  std::vector<PointerEventData> drags;
  auto& listener = UIEventListener::Get(*piece);
  listener.onDrag = [&](GameObject&, const PointerEventData& d) { drags.push_back(d); };

  Down({0, 0});
  MoveTo({30, 0});
  MoveTo({30, -40});
  Up({30, -40});

  ASSERT_EQ(drags.size(), 2u);
  EXPECT_EQ(drags[0].delta, (Vec2{30, 0}));
  EXPECT_EQ(drags[1].delta, (Vec2{0, -40}));
  EXPECT_EQ(drags[1].canvas_position, (Vec2{30, -40}));
  // The press position stays in screen pixels, unlike canvas_position. World units are canvas
  // units / 100 here, so 30 becomes 0.3.
  EXPECT_EQ(drags[1].press_position, Pixel({0, 0}));
  EXPECT_NEAR(drags[1].world_position.x, 0.3f, 1e-5f);
  EXPECT_NEAR(drags[1].world_position.y, -0.4f, 1e-5f);
  EXPECT_EQ(drags[1].dragged, piece);
  EXPECT_TRUE(drags[1].dragging);
}

TEST_F(EventSystemTest, PressedChildLetsGoWhenAnAncestorTakesTheDrag) {
  GameObject* list = AddBox(root(), "list", {0, 0}, {600, 600});
  GameObject* item = AddBox(*list, "item", {0, 0}, {200, 100});
  auto& list_events = UIEventListener::Get(*list);
  list_events.onBeginDrag = [&](GameObject& o, const PointerEventData&) {
    log_.push_back("begindrag:" + o.name());
  };
  auto& item_events = UIEventListener::Get(*item);
  // The callbacks run after this loop, when entry no longer exists, so kind is copied into them.
  for (const auto& entry :
       {std::pair{&item_events.onDown, "down"}, std::pair{&item_events.onUp, "up"},
        std::pair{&item_events.onClick, "click"}})
    *entry.first = [&, kind = entry.second](GameObject& o, const PointerEventData&) {
      log_.push_back(std::string(kind) + ":" + o.name());
    };

  Down({0, 0});
  MoveTo({0, 50});
  Up({0, 50});

  // The item gets its up as soon as list takes over the drag, before begindrag; the real release
  // then brings it neither a second up nor a click.
  EXPECT_EQ(log_, (Log{"down:item", "up:item", "begindrag:list"}));
}

TEST_F(EventSystemTest, HoverSendsEnterAndExitAsThePointerMoves) {
  Record(AddBox(root(), "a", {-200, 0}, {200, 200}));
  Record(AddBox(root(), "b", {200, 0}, {200, 200}));

  MoveTo({-200, 0});
  MoveTo({-180, 10});
  MoveTo({200, 0});
  MoveTo({0, 0});

  EXPECT_EQ(log_, (Log{"enter:a", "exit:a", "enter:b", "exit:b"}));
}

TEST_F(EventSystemTest, BlockedInputReachesNothingAndEndsPressesInProgress) {
  Record(AddBox(root(), "piece", {0, 0}, {400, 400}));

  Down({0, 0});
  MoveTo({0, 50});
  events_.SetInputBlocked(true);
  Up({0, 50});
  Tap({0, 0});
  EXPECT_EQ(events_.ClickTargetAt(Pixel({0, 0})), nullptr);
  // Blocking ends the running drag with up, enddrag and exit; the later Up and Tap add nothing to
  // the log.
  EXPECT_EQ(log_, (Log{"enter:piece", "down:piece", "begindrag:piece", "drag:piece", "up:piece",
                       "enddrag:piece", "exit:piece"}));

  log_.clear();
  events_.SetInputBlocked(false);
  Tap({0, 0});
  // Blocking also dropped the hover, so enter is sent anew.
  EXPECT_EQ(log_, (Log{"enter:piece", "down:piece", "up:piece", "click:piece"}));
}

TEST_F(EventSystemTest, BlockedCanvasCoversWhatIsBelowButReceivesNothing) {
  Canvas* popup = AddCanvas("Popup", 1);
  Record(AddBox(root(), "game", {0, 0}, {600, 600}));
  Record(AddBox(popup->gameObject(), "dialog", {0, 0}, {200, 200}));
  events_.SetCanvasBlocked(*popup, true);
  EXPECT_TRUE(events_.IsCanvasBlocked(*popup));

  // The popup's dialog swallows this tap; the next one, beyond the dialog's edge at 100, reaches
  // game.
  Tap({0, 0});
  Tap({250, 0});
  EXPECT_EQ(log_, (Log{"enter:game", "down:game", "up:game", "click:game"}));
  EXPECT_EQ(events_.ClickTargetAt(Pixel({0, 0})), nullptr);
  // Raycast still reports the blocked canvas; the block acts when a target for events is chosen.
  EXPECT_EQ(TopHit({0, 0}), "dialog");

  log_.clear();
  events_.SetCanvasBlocked(*popup, false);
  Tap({0, 0});
  // The tap at 250 left game hovered, so its exit precedes the events of the dialog.
  EXPECT_EQ(log_, (Log{"exit:game", "enter:dialog", "down:dialog", "up:dialog", "click:dialog"}));
}

TEST_F(EventSystemTest, PointersAreTrackedSeparately) {
  Record(AddBox(root(), "a", {-200, 0}, {200, 200}));
  Record(AddBox(root(), "b", {200, 0}, {200, 200}));

  Pointer(PointerAction::kDown, {-200, 0}, 1);
  Pointer(PointerAction::kDown, {200, 0}, 2);
  // This release must find the press of pointer 1 although pointer 2 went down after it; with one
  // shared press, a would get no click.
  Pointer(PointerAction::kUp, {-200, 0}, 1);
  Pointer(PointerAction::kUp, {200, 0}, 2);

  EXPECT_EQ(log_,
            (Log{"enter:a", "down:a", "enter:b", "down:b", "up:a", "click:a", "up:b", "click:b"}));
}

TEST_F(EventSystemTest, ListenerLeavesTheKindsWithoutCallbacksToObjectsAbove) {
  GameObject* board = AddBox(root(), "board", {0, 0}, {600, 600});
  Record(board);
  GameObject* tile = AddBox(*board, "tile", {0, 0}, {100, 100});
  EXPECT_EQ(&UIEventListener::Get(*tile), &UIEventListener::Get(*tile));
  UIEventListener::Get(*tile).onClick = [&](GameObject& o, const PointerEventData&) {
    log_.push_back("listener-click:" + o.name());
  };

  Tap({0, 0});
  Down({0, 0});
  // A y of 80 is off the tile, whose half-size is 50, and beyond the drag threshold. The tile has
  // no drag callback, so the drag goes to the board.
  MoveTo({0, 80});
  Up({0, 80});

  EXPECT_EQ(log_, (Log{"enter:board", "down:board", "up:board", "listener-click:tile", "down:board",
                       "begindrag:board", "drag:board", "up:board", "enddrag:board"}));
}

// Takes keyboard focus and records what it is told.
class FocusRecorder : public Component, public ISelectHandler, public IDeselectHandler {
 public:
  explicit FocusRecorder(Log* log) : log_(log) {}
  void OnSelect(EventSystem&) override { log_->push_back("select:" + gameObject().name()); }
  void OnDeselect(EventSystem&) override { log_->push_back("deselect:" + gameObject().name()); }

 private:
  Log* log_;
};

TEST_F(EventSystemTest, PressingAnythingButTheSelectionDeselectsIt) {
  GameObject* field = AddBox(root(), "field", {0, 300}, {400, 100});
  field->AddComponent<FocusRecorder>(&log_);
  AddBox(*field, "inner", {0, 0}, {100, 50});
  AddBox(root(), "elsewhere", {0, -300}, {400, 100});

  events_.SetSelected(field);
  Tap({0, 300});    // on the field's child
  Tap({150, 300});  // on the field itself
  // A press on the field or on its child keeps the selection and sends no second select.
  EXPECT_EQ(events_.selected(), field);
  Tap({0, -300});
  EXPECT_EQ(events_.selected(), nullptr);
  events_.SetSelected(field);
  // Nothing lies under this point; a press on empty space deselects too.
  Tap({500, 0});

  EXPECT_EQ(log_, (Log{"select:field", "deselect:field", "select:field", "deselect:field"}));
}

}  // namespace
}  // namespace engine::test
