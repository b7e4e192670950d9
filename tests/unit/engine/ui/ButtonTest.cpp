/*
 * Exercises a button through simulated taps, from the pointer down to its click listeners and the
 * colour of its target graphic. The fixture puts one orange 300 x 120 button under a panel and
 * counts its clicks in clicks_. The tests change listeners, interactability or the CanvasGroups
 * above, tap again and compare the count or the colour.
 */
#include <gtest/gtest.h>

#include "UiInputFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::test {
namespace {

class ButtonTest : public UiInputFixture {
 protected:
  ButtonTest() {
    panel_ = root().CreateChild("panel");
    GameObject* object = AddBox(*panel_, "button", {0, 0}, {300, 120});
    image_ = object->GetComponent<Image>();
    image_->SetColor({1.f, 0.5f, 0.f, 1.f});
    button_ = object->AddComponent<Button>();
    button_->SetTargetGraphic(image_);
    button_->onClick().AddListener([this] { ++clicks_; });
  }

  GameObject* panel_ = nullptr;
  Image* image_ = nullptr;
  Button* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(ButtonTest, ClickRunsEveryListenerUntilRemoved) {
  int second = 0;
  int id = button_->onClick().AddListener([&] { ++second; });
  Tap({0, 0});
  // The fixture's own listener stays registered, so clicks_ goes on to 2 while second stops at 1.
  button_->onClick().RemoveListener(id);
  Tap({100, 40});
  Tap({200, 0});  // outside

  EXPECT_EQ(clicks_, 2);
  EXPECT_EQ(second, 1);
  button_->onClick().RemoveAllListeners();
  Tap({0, 0});
  EXPECT_EQ(clicks_, 2);
}

TEST_F(ButtonTest, NonInteractableButtonDoesNotFireButStillCoversWhatIsBelow) {
  int below_clicks = 0;
  GameObject* below = AddBox(root(), "below", {0, 0}, {600, 600});
  // Index 0 moves the big box under the panel, which was created first; otherwise it would cover
  // the button and take the taps itself.
  below->SetSiblingIndex(0);
  below->AddComponent<Button>()->onClick().AddListener([&] { ++below_clicks; });

  button_->SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(below_clicks, 0);

  button_->SetInteractable(true);
  Tap({0, 0});
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, CanvasGroupsAboveDecideInteractability) {
  auto* outer = panel_->AddComponent<CanvasGroup>();
  outer->SetInteractable(false);
  Tap({0, 0});
  EXPECT_FALSE(button_->IsInteractable());
  EXPECT_EQ(clicks_, 0);

  // A group in between that ignores its parents makes the button interactable again.
  auto* inner = button_->gameObject().AddComponent<CanvasGroup>();
  inner->SetIgnoreParentGroups(true);
  Tap({0, 0});
  EXPECT_EQ(clicks_, 1);

  // The outer group stays ignored, but the group on the button itself can still switch it off.
  inner->SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, TintsTheTargetGraphicByState) {
  SelectableColors colors;
  colors.pressed = {0.5f, 0.5f, 0.5f, 1.f};
  colors.disabled = {1.f, 1.f, 1.f, 0.25f};
  button_->SetColors(colors);
  Frame();
  EXPECT_EQ(image_->color(), (Color{1.f, 0.5f, 0.f, 1.f}));

  Down({0, 0});
  EXPECT_EQ(button_->currentState(), Selectable::State::kPressed);
  // The tint multiplies the graphic's own colour: 1 x 0.5, 0.5 x 0.5 and 0 x 0.5 give 0.5, 0.25
  // and 0.
  EXPECT_EQ(image_->color(), (Color{0.5f, 0.25f, 0.f, 1.f}));
  MoveTo({400, 0});  // still held, but outside
  EXPECT_EQ(image_->color(), (Color{1.f, 0.5f, 0.f, 1.f}));
  Up({400, 0});

  panel_->AddComponent<CanvasGroup>()->SetInteractable(false);
  Frame();
  EXPECT_EQ(button_->currentState(), Selectable::State::kDisabled);
  EXPECT_EQ(image_->color(), (Color{1.f, 0.5f, 0.f, 0.25f}));
}

}  // namespace
}  // namespace engine::test
