// Pointer input reaches the game through the real routing: presses, drags and releases.
#include <gtest/gtest.h>

#include <vector>

#include "core/windows/UIManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEventListener.h"
#include "support/GameHarness.h"

namespace {

// Sends two swipes to a square pad and compares the order of the callbacks it receives. A listener
// notes each callback's name in one list, which is cleared between the swipes. The long one
// becomes a drag, where the release is reported before the end of the drag and no click follows.
TEST(InputRoutingTest, ASwipeDragsTheObjectUnderThePointer) {
  GameHarness game;
  game.Frames(1);
  engine::GameObject& layer =
      UIManager::Instance().GetLayerParent(UILayer::PromptLayer)->gameObject();
  engine::GameObject* pad = layer.CreateChild("Pad");
  // Centred at x 540 and 400 wide, the pad reaches from 340 to 740, so the first swipe ends at its
  // edge.
  pad->transform().SetSizeDelta({400, 400});
  pad->AddComponent<engine::Image>();
  std::vector<std::string> seen;
  auto& listener = engine::UIEventListener::Get(*pad);
  listener.onDown = [&](engine::GameObject&, const engine::PointerEventData&) {
    seen.push_back("down");
  };
  listener.onBeginDrag = [&](engine::GameObject&, const engine::PointerEventData&) {
    seen.push_back("begin");
  };
  listener.onEndDrag = [&](engine::GameObject&, const engine::PointerEventData&) {
    seen.push_back("end");
  };
  listener.onUp = [&](engine::GameObject&, const engine::PointerEventData&) {
    seen.push_back("up");
  };
  listener.onClick = [&](engine::GameObject&, const engine::PointerEventData&) {
    seen.push_back("click");
  };
  // The pad sits in the middle of the 1080 x 1920 canvas.
  game.session().Swipe({540, 960}, {740, 960});
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "up", "end"})) << "a drag is no click";
  seen.clear();
  // Moving by 2 units is too little for a drag, so it still counts as a click.
  game.session().Swipe({540, 960}, {542, 960}, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

}  // namespace
