/*
 * Checks point queries against box colliders: which object is found, in what order, and how tags,
 * transforms and the active state affect the result. Each test places boxes in a scene through
 * AddBody and asks for a point by coordinates. NameAt turns the topmost hit into a name, with an
 * empty string for no hit, so results compare as plain text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Physics2D.h"

namespace engine {
namespace {

class Physics2DTest : public ::testing::Test {
 protected:
  // The size goes to the collider alone; the object's own rect size is left untouched.
  GameObject* AddBody(GameObject* parent, std::string name, Vec2 position, Vec2 size,
                      std::string tag = "") {
    GameObject* object = scene_.CreateObject(std::move(name), parent);
    object->transform().SetAnchoredPosition(position);
    object->SetTag(std::move(tag));
    object->AddComponent<BoxCollider2D>()->SetSize(size);
    return object;
  }
  std::string NameAt(Vec2 point, std::string_view tag = "") {
    GameObject* found = Physics2D::OverlapPoint(scene_, point, tag);
    return found ? found->name() : "";
  }

  Scene scene_;
};

TEST_F(Physics2DTest, LaterObjectsInTreeOrderAreOnTop) {
  GameObject* board = scene_.CreateObject("board");
  AddBody(board, "cell", {0, 0}, {4, 4}, "Cell");
  GameObject* piece = AddBody(board, "piece", {1, 0}, {2, 2}, "Piece");
  // The position is relative to the piece, so the badge is centred at (1.5, 0.5) and covers x
  // 1.25..1.75, y 0.25..0.75.
  AddBody(piece, "badge", {0.5f, 0.5f}, {0.5f, 0.5f});
  AddBody(nullptr, "overlay", {-1.5f, 0}, {1, 1});

  EXPECT_EQ(NameAt({1, 0}), "piece");
  EXPECT_EQ(NameAt({1.5f, 0.5f}), "badge");
  EXPECT_EQ(NameAt({-1.5f, 0}), "overlay");
  EXPECT_EQ(NameAt({-1, 1.5f}), "cell");
  EXPECT_EQ(NameAt({5, 0}), "");

  std::vector<std::string> all;
  for (GameObject* o : Physics2D::OverlapPointAll(scene_, {1.5f, 0.5f})) all.push_back(o->name());
  // Topmost first: a child lies above its parent, and a later sibling above an earlier one.
  EXPECT_EQ(all, (std::vector<std::string>{"badge", "piece", "cell"}));
}

TEST_F(Physics2DTest, TagFilterSkipsOtherObjects) {
  AddBody(nullptr, "cell", {0, 0}, {4, 4}, "Cell");
  AddBody(nullptr, "piece", {0, 0}, {2, 2}, "Piece");

  EXPECT_EQ(NameAt({0, 0}), "piece");
  // The tag is applied before the topmost object is chosen, so the piece on top does not hide the
  // cell.
  EXPECT_EQ(NameAt({0, 0}, "Cell"), "cell");
  EXPECT_EQ(NameAt({0, 0}, "Piece"), "piece");
  // The piece ends at x 1; the cell covers this point but has the wrong tag.
  EXPECT_EQ(NameAt({1.5f, 0}, "Piece"), "");
  EXPECT_EQ(NameAt({0, 0}, "Other"), "");
  EXPECT_EQ(Physics2D::OverlapPointAll(scene_, {0, 0}, "Cell").size(), 1u);
}

TEST_F(Physics2DTest, BoxFollowsRotationScaleAndOffset) {
  GameObject* holder = scene_.CreateObject("holder");
  holder->transform().SetAnchoredPosition({10, 0});
  holder->transform().SetLocalScale({2, 1});
  GameObject* body = AddBody(holder, "body", {0, 0}, {2, 1});
  // Moves the box, not the object, by half the box's width, so the object's origin lies on its
  // left edge.
  body->GetComponent<BoxCollider2D>()->SetOffset({1, 0});
  // The box spans local x 0..2, y -0.5..0.5; scaled by 2 in x it covers world x 10..14.
  struct Case {
    Vec2 point;
    bool inside;
  };
  // Points lie just inside and just outside the edges, so a small error in scale or offset shows.
  for (const Case& c : {Case{{10.1f, 0}, true}, Case{{13.9f, 0.4f}, true}, Case{{9.9f, 0}, false},
                        Case{{14.1f, 0}, false}, Case{{12, 0.6f}, false}})
    EXPECT_EQ(NameAt(c.point) == "body", c.inside) << c.point.x << "," << c.point.y;

  // Turned 90 degrees counter-clockwise inside the holder, local +x points along world +y and
  // local y (stretched by the holder's x scale) along world -x: the box covers x 9..11, y 0..2.
  body->transform().SetLocalRotation(90);
  // (12, 0) was inside before the turn.
  for (const Case& c : {Case{{10, 1.9f}, true}, Case{{10, 0.1f}, true}, Case{{10.4f, 1}, true},
                        Case{{10, -0.1f}, false}, Case{{12, 0}, false}, Case{{11.2f, 1}, false}})
    EXPECT_EQ(NameAt(c.point) == "body", c.inside) << c.point.x << "," << c.point.y;
}

TEST_F(Physics2DTest, DisabledCollidersAndInactiveObjectsAreSkipped) {
  AddBody(nullptr, "under", {0, 0}, {4, 4});
  GameObject* over = AddBody(nullptr, "over", {0, 0}, {4, 4});
  over->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(NameAt({0, 0}), "under");
  // Enabling the collider again restores its place on top, since order follows the tree.
  over->GetComponent<BoxCollider2D>()->SetEnabled(true);
  EXPECT_EQ(NameAt({0, 0}), "over");
  over->SetActive(false);
  EXPECT_EQ(NameAt({0, 0}), "under");
}

}  // namespace
}  // namespace engine
