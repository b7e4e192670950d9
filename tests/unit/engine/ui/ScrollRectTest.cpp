/*
 * Drives a vertical scroll view with simulated pointer input and frames, and reads the result from
 * the content's anchored position. Tests start a drag through BeginDragAt, move and release the
 * pointer, then step frames to watch inertia, the spring or the clamping at the ends. Y() is 0 at
 * the top and 800 at the bottom.
 */
#include <gtest/gtest.h>

#include "UiInputFixture.h"
#include "engine/ui/ScrollRect.h"

namespace engine::test {
namespace {

// A 400 x 400 viewport at the canvas centre showing the top of a 400 x 1200 column: the content
// can move up by 800 units at most.
class ScrollRectTest : public UiInputFixture {
 protected:
  ScrollRectTest() {
    GameObject* viewport = AddBox(root(), "viewport", {0, 0}, {400, 400});
    GameObject* content = AddBox(*viewport, "content", {0, 0}, {400, 1200});
    // Anchoring and pivoting at the top edge makes y = 0 mean that the tops line up; moving the
    // column up makes y positive, to 1200 - 400 = 800.
    content->transform().SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    content->transform().SetPivot({0.5f, 1.f});
    content_ = &content->transform();
    scroll_ = viewport->AddComponent<ScrollRect>();
    scroll_->SetContent(content);
    scroll_->SetHorizontal(false);
    Frame();
  }

  float Y() const { return content_->anchoredPosition().y; }
  // Presses at `from` and moves just past the drag threshold, so the drag starts there.
  void BeginDragAt(Vec2 from) {
    Down(from - Vec2{0, 20});
    MoveTo(from);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(scroll_->dragging());
  }

  RectTransform* content_ = nullptr;
  ScrollRect* scroll_ = nullptr;
};

TEST_F(ScrollRectTest, ClampedDragFollowsThePointerWithinTheContentBounds) {
  scroll_->SetElastic(false);
  scroll_->SetInertia(false);
  BeginDragAt({0, 0});
  MoveTo({50, 300});
  EXPECT_FLOAT_EQ(Y(), 300);
  EXPECT_FLOAT_EQ(content_->anchoredPosition().x, 0);
  // The pointer asks for 1200 and then -500; without elasticity the content stops at 800 and 0.
  MoveTo({0, 1200});
  EXPECT_FLOAT_EQ(Y(), 800);
  MoveTo({0, -500});
  EXPECT_FLOAT_EQ(Y(), 0);
  Up({0, -500});
  Frame();
  EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(ScrollRectTest, ElasticDragStretchesLessThanThePointerAndSpringsBack) {
  BeginDragAt({0, 0});
  MoveTo({0, -300});
  EXPECT_LT(Y(), -50);
  EXPECT_GT(Y(), -150);
  Up({0, -300});
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(Y(), 0, 0.01);
  // Exact equality: the spring has to come to rest, not merely fade towards it.
  EXPECT_EQ(scroll_->velocity(), Vec2{});
}

TEST_F(ScrollRectTest, InertiaKeepsTheContentMovingAndSlowsDown) {
  scroll_->SetElastic(false);
  BeginDragAt({0, -100});
  for (int i = 1; i <= 5; ++i) {
    MoveTo({0, -100 + 30.f * i});
    Frame();
  }
  Up({0, 50});
  float released_at = Y();
  // The drag counts from the point where it began, not from the press 20 units below: 50 - (-100)
  // = 150.
  EXPECT_FLOAT_EQ(released_at, 150);
  float previous_speed = scroll_->velocity().y;
  EXPECT_GT(previous_speed, 500);
  for (int i = 0; i < 30; ++i) {
    Frame();
    EXPECT_LT(scroll_->velocity().y, previous_speed);
    previous_speed = scroll_->velocity().y;
  }
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_GT(Y(), released_at + 200);
  // Staying short of 800 shows that the slowing stopped the content, not the edge.
  EXPECT_LT(Y(), 800);
  EXPECT_EQ(scroll_->velocity().y, 0);
}

TEST_F(ScrollRectTest, FlingStopsAtTheEdgeWhenClamped) {
  scroll_->SetElastic(false);
  BeginDragAt({0, -100});
  for (int i = 1; i <= 3; ++i) {
    MoveTo({0, -100 + 100.f * i});
    Frame();
  }
  Up({0, 200});
  for (int i = 0; i < 120; ++i) {
    Frame();
    // Checked in every frame, so even a brief overshoot fails.
    ASSERT_LE(Y(), 800);
  }
  EXPECT_FLOAT_EQ(Y(), 800);
}

TEST_F(ScrollRectTest, PressStopsTheMovement) {
  scroll_->SetElastic(false);
  BeginDragAt({0, -100});
  MoveTo({0, 0});
  Frame();
  Up({0, 0});
  ASSERT_GT(scroll_->velocity().y, 0);
  Down({0, 0});
  EXPECT_EQ(scroll_->velocity(), Vec2{});
}

TEST_F(ScrollRectTest, NormalizedPositionMapsTheScrollRange) {
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1);
  scroll_->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(Y(), 800);
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0);
  scroll_->SetNormalizedPosition({0.5f, 0.25f});
  // The value runs from 1 at the top to 0 at the bottom: (1 - 0.25) * 800 = 600.
  EXPECT_FLOAT_EQ(Y(), 600);
  EXPECT_FLOAT_EQ(scroll_->normalizedPosition().y, 0.25f);
}

}  // namespace
}  // namespace engine::test
