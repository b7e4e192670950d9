/*
 * Lays an invisible board with an InputController over the whole UI canvas and swipes across it
 * through the game harness. Each callback adds one word to a shared string, so a single comparison
 * checks which events arrived, how many and in what order. The same swipe is also made with input
 * switched off and then on again.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/effects/InputController.h"
#include "core/windows/UIManager.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "support/GameHarness.h"

namespace {

class InputControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Above every layer, so the loading screen does not cover it.
    engine::GameObject* canvas = UIManager::Instance().UiCanvas();
    ASSERT_NE(canvas, nullptr);
    engine::GameObject* board = canvas->CreateChild("BoardInput");
    // Anchors on opposite corners with no extra size make the board as large as the canvas, so the
    // swipes fall on it.
    board->transform().SetAnchors({0, 0}, {1, 1});
    board->transform().SetSizeDelta({0, 0});
    board->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    input = board->AddComponent<InputController>();
    input->onPress = [this](const engine::PointerEventData&) { events += "down "; };
    input->onDrag = [this](const engine::PointerEventData&) { events += "drag "; };
    input->onRelease = [this](const engine::PointerEventData&) { events += "up "; };
    game.Frames(1);
  }

  GameHarness game;
  InputController* input = nullptr;
  std::string events;
};

TEST_F(InputControllerTest, TheBoardHearsPressDragAndRelease) {
  EXPECT_EQ(&InputController::Instance(), input) << "the one in the scene is the instance";
  game.session().Swipe({540, 1000}, {540, 700}, 3);
  EXPECT_EQ(events, "down drag drag drag up ");
}

TEST_F(InputControllerTest, SwitchedOffTheBoardHearsNothingUntilSwitchedOn) {
  input->SetInput(false);
  EXPECT_FALSE(input->isInput);
  game.session().Swipe({540, 1000}, {540, 700}, 3);
  EXPECT_EQ(events, "");
  input->SetInput(true);
  EXPECT_TRUE(input->isInput);
  // Only this swipe is in the string: events made while input was off are dropped, not kept for
  // later.
  game.session().Swipe({540, 1000}, {540, 700}, 3);
  EXPECT_EQ(events, "down drag drag drag up ");
}

}  // namespace
