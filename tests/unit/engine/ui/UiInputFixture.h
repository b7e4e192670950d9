/*
 * Shared support for UI input tests, which turns canvas points into pointer events and feeds them
 * to a real event system. Points are mapped to output pixels through the main canvas, then
 * processed against the list of canvases the fixture has created. Text and key input take the same
 * route without a position. EventRecorder can be attached to an object to log which pointer
 * callbacks reach it and in what order. Input does not advance the scene, so a test that depends
 * on Start or Update must call Frame itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::test {

// A scene with a 1080 x 1920 canvas shown on a 1080 x 1920 output (one pixel per canvas unit),
// an event system, and helpers to send pointer events at canvas points.
class UiInputFixture : public ::testing::Test {
 protected:
  // Runs after the members are initialised, so scene_ and canvases_ are ready for AddCanvas.
  UiInputFixture() { canvas_ = AddCanvas("Canvas", 0); }

  Canvas* AddCanvas(std::string name, int sorting_order, int pixel_width = 1080,
                    int pixel_height = 1920) {
    GameObject* object = scene_.CreateObject(std::move(name));
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sorting_order);
    canvas->FitToScreen(pixel_width, pixel_height);
    // Events are processed against this list, so a canvas created directly through scene_ would
    // receive no input from the helpers.
    canvases_.push_back(canvas);
    return canvas;
  }

  GameObject& root() const { return canvas_->gameObject(); }

  // An image of `size` centred at `center` in the parent's local space.
  static GameObject* AddBox(GameObject& parent, std::string name, Vec2 center, Vec2 size) {
    GameObject* object = parent.CreateChild(std::move(name));
    object->transform().SetAnchoredPosition(center);
    object->transform().SetSizeDelta(size);
    object->AddComponent<Image>();
    return object;
  }

  // Uses the main canvas even when a test adds others, so points are always in the main canvas's
  // units.
  Vec2 Pixel(Vec2 canvas_point) const { return canvas_->CanvasToScreen().Apply(canvas_point); }

  // Each call processes a batch of one event. The default pointer id keeps a Down, its moves and
  // its Up on the same pointer; pass another id to act as a second finger.
  void Pointer(PointerAction action, Vec2 canvas_point, int pointer_id = 0) {
    events_.Process({PointerEvent{action, Pixel(canvas_point), pointer_id}}, canvases_);
  }
  void Down(Vec2 p) { Pointer(PointerAction::kDown, p); }
  void MoveTo(Vec2 p) { Pointer(PointerAction::kMove, p); }
  void Up(Vec2 p) { Pointer(PointerAction::kUp, p); }
  void Tap(Vec2 p) {
    Down(p);
    Up(p);
  }
  void Type(std::string text) { events_.Process({TextInputEvent{std::move(text)}}, canvases_); }
  void Press(Key key) { events_.Process({KeyEvent{key}}, canvases_); }
  // Runs Start/Update and LateUpdate, as a frame does.
  void Frame(float dt = 1.f / 60.f) {
    scene_.Update(dt);
    scene_.LateUpdate(dt);
  }

  Scene scene_;
  EventSystem events_;
  Canvas* canvas_ = nullptr;
  std::vector<Canvas*> canvases_;
};

// Writes "<event>:<object name>" for every pointer event it receives.
class EventRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
 public:
  // The log is borrowed and must outlive the component. Several recorders can share one log, which
  // then shows the order of events across objects.
  explicit EventRecorder(std::vector<std::string>* log) : log_(log) {}

  void OnPointerDown(const PointerEventData&) override { Add("down"); }
  void OnPointerUp(const PointerEventData&) override { Add("up"); }
  void OnPointerClick(const PointerEventData&) override { Add("click"); }
  void OnPointerEnter(const PointerEventData&) override { Add("enter"); }
  void OnPointerExit(const PointerEventData&) override { Add("exit"); }
  void OnBeginDrag(const PointerEventData&) override { Add("begindrag"); }
  void OnDrag(const PointerEventData&) override { Add("drag"); }
  void OnEndDrag(const PointerEventData&) override { Add("enddrag"); }

 private:
  // The object name is read at the time of the event, giving entries such as "down:toggle0".
  void Add(const char* kind) { log_->push_back(std::string(kind) + ":" + gameObject().name()); }

  std::vector<std::string>* log_;
};

}  // namespace engine::test
