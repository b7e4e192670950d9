#pragma once

#include <functional>

#include "core/controller/SceneSingleton.h"
#include "engine/scene/Weak.h"

namespace engine {
class Image;
struct PointerEventData;
}  // namespace engine

// The chip board's full-screen input catcher: presses, drags and releases on its image go to the
// board's handlers, and switching its hit test off blocks every board touch.
class InputController : public SceneSingleton<InputController> {
 public:
  using PointerHandler = std::function<void(const engine::PointerEventData&)>;

  // The chip game's press, drag and release handlers, set by the board.
  PointerHandler onPress;
  PointerHandler onDrag;
  PointerHandler onRelease;

  engine::Weak<engine::Image> SelfImage;
  bool isInput = true;

  // The input image's hit test on or off.
  void SetInput(bool on);

 protected:
  void Start() override;

 private:
  static void Call(const PointerHandler& handler, const engine::PointerEventData& data);
};
