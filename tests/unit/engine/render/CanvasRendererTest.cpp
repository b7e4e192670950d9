#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/CanvasRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

// Each test image gets a unique red value so draws can be told apart in the list.
struct DrawnImage {
  int red;
  uint8_t alpha;
  std::optional<PixelRect> clip;
  float min_x, min_y, max_x, max_y;
};

// A 1080 x 1920 canvas on a 540 x 960 output: half a pixel per canvas unit, centre (270, 480).
class CanvasRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* root = scene_.CreateObject("canvas");
    canvas_ = root->AddComponent<Canvas>();
    canvas_->FitToScreen(540, 960);
  }

  GameObject* AddImage(const std::string& name, GameObject* parent, int red, Vec2 position,
                       Vec2 size = {100, 100}) {
    GameObject* object = scene_.CreateObject(name, parent ? parent : &canvas_->gameObject());
    object->transform().SetAnchoredPosition(position);
    object->transform().SetSizeDelta(size);
    object->AddComponent<Image>()->SetColor({red / 255.f, 0, 0, 1});
    return object;
  }

  std::vector<DrawnImage> Build() {
    CanvasRenderer::Build({canvas_}, list_);
    return Drawn(list_);
  }

  static std::vector<DrawnImage> Drawn(const DrawList& list) {
    std::vector<DrawnImage> out;
    for (const DrawCommand& command : list.commands())
      for (uint32_t i = 0; i < command.index_count; ++i) {
        const Vertex& v = list.vertices()[list.indices()[command.first_index + i]];
        if (out.empty() || out.back().red != v.r || out.back().clip != command.clip)
          out.push_back({v.r, v.a, command.clip, v.x, v.y, v.x, v.y});
        DrawnImage& d = out.back();
        d.min_x = std::min(d.min_x, v.x);
        d.min_y = std::min(d.min_y, v.y);
        d.max_x = std::max(d.max_x, v.x);
        d.max_y = std::max(d.max_y, v.y);
      }
    return out;
  }

  static std::vector<int> Reds(const std::vector<DrawnImage>& drawn) {
    std::vector<int> reds;
    for (const DrawnImage& d : drawn) reds.push_back(d.red);
    return reds;
  }

  Scene scene_;
  Canvas* canvas_ = nullptr;
  DrawList list_;
};

TEST_F(CanvasRendererTest, DrawsDepthFirstWithLaterSiblingsOnTop) {
  GameObject* a = AddImage("a", nullptr, 10, {});
  AddImage("a1", a, 11, {});
  AddImage("a2", a, 12, {});
  AddImage("b", nullptr, 20, {});
  EXPECT_EQ(Reds(Build()), (std::vector<int>{10, 11, 12, 20}));
}

TEST_F(CanvasRendererTest, MapsCanvasUnitsToOutputPixels) {
  GameObject* a = AddImage("a", nullptr, 10, {100, 200});
  AddImage("a1", a, 11, {-100, 0}, {40, 20});
  std::vector<DrawnImage> drawn = Build();
  ASSERT_EQ(drawn.size(), 2u);
  // Centre (270 + 50, 480 - 100), 50 pixels square; y grows down on the output.
  EXPECT_FLOAT_EQ(drawn[0].min_x, 295);
  EXPECT_FLOAT_EQ(drawn[0].max_x, 345);
  EXPECT_FLOAT_EQ(drawn[0].min_y, 355);
  EXPECT_FLOAT_EQ(drawn[0].max_y, 405);
  // The child is placed relative to its parent's pivot.
  EXPECT_FLOAT_EQ(drawn[1].min_x, 260);
  EXPECT_FLOAT_EQ(drawn[1].max_x, 280);
  EXPECT_FLOAT_EQ(drawn[1].min_y, 375);
  EXPECT_FLOAT_EQ(drawn[1].max_y, 385);
}

TEST_F(CanvasRendererTest, AppliesRotationAndScaleOfAncestors) {
  GameObject* a = AddImage("a", nullptr, 10, {});
  a->transform().SetLocalRotation(90);
  a->transform().SetLocalScale({2, 2});
  AddImage("a1", a, 11, {0, 0}, {200, 100});
  std::vector<DrawnImage> drawn = Build();
  ASSERT_EQ(drawn.size(), 2u);
  // 200 x 100 units, turned upright and doubled: 100 pixels across, 200 down.
  EXPECT_NEAR(drawn[1].max_x - drawn[1].min_x, 100, 1e-3);
  EXPECT_NEAR(drawn[1].max_y - drawn[1].min_y, 200, 1e-3);
  EXPECT_NEAR(drawn[1].min_x, 220, 1e-3);
}

TEST_F(CanvasRendererTest, SkipsInactiveObjectsAndDisabledGraphics) {
  GameObject* a = AddImage("a", nullptr, 10, {});
  AddImage("a1", a, 11, {});
  GameObject* b = AddImage("b", nullptr, 20, {});
  AddImage("b1", b, 21, {});
  a->SetActive(false);
  b->GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(Reds(Build()), (std::vector<int>{21}));
}

TEST_F(CanvasRendererTest, DisabledCanvasDrawsNothingAndBuildStartsAfresh) {
  AddImage("a", nullptr, 10, {});
  EXPECT_EQ(Build().size(), 1u);
  canvas_->SetEnabled(false);
  EXPECT_TRUE(Build().empty());
  EXPECT_TRUE(list_.vertices().empty());
}

TEST_F(CanvasRendererTest, CanvasesDrawInTheGivenOrder) {
  GameObject* second_root = scene_.CreateObject("overlay");
  Canvas* second = second_root->AddComponent<Canvas>();
  AddImage("top", second_root, 30, {});
  AddImage("below", nullptr, 10, {});
  CanvasRenderer::Build({second, canvas_}, list_);
  EXPECT_EQ(Reds(Drawn(list_)), (std::vector<int>{30, 10}));
}

struct GroupCase {
  const char* name;
  float parent_alpha;
  float child_alpha;
  bool child_ignores_parent;
  uint8_t expected_parent;
  uint8_t expected_child;
};

class CanvasGroupAlphaTest : public CanvasRendererTest,
                             public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CanvasGroupAlphaTest, MultipliesGroupsDownTheTree) {
  const GroupCase& c = GetParam();
  GameObject* parent = AddImage("parent", nullptr, 10, {});
  parent->AddComponent<CanvasGroup>()->SetAlpha(c.parent_alpha);
  GameObject* child = AddImage("child", parent, 11, {});
  auto* group = child->AddComponent<CanvasGroup>();
  group->SetAlpha(c.child_alpha);
  group->SetIgnoreParentGroups(c.child_ignores_parent);
  AddImage("grandchild", child, 12, {});
  std::vector<DrawnImage> drawn = Build();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].alpha, c.expected_parent);
  EXPECT_EQ(drawn[1].alpha, c.expected_child);
  EXPECT_EQ(drawn[2].alpha, c.expected_child);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasGroupAlphaTest,
                         ::testing::Values(GroupCase{"Opaque", 1, 1, false, 255, 255},
                                           GroupCase{"Multiplied", 0.5f, 0.5f, false, 128, 64},
                                           GroupCase{"IgnoresParent", 0.2f, 0.5f, true, 51, 128}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasRendererTest, HiddenGroupDrawsNothing) {
  GameObject* parent = AddImage("parent", nullptr, 10, {});
  parent->AddComponent<CanvasGroup>()->SetAlpha(0);
  AddImage("child", parent, 11, {});
  EXPECT_TRUE(Build().empty());
}

TEST_F(CanvasRendererTest, DisabledGroupDoesNotApply) {
  GameObject* parent = AddImage("parent", nullptr, 10, {});
  auto* group = parent->AddComponent<CanvasGroup>();
  group->SetAlpha(0);
  group->SetEnabled(false);
  EXPECT_EQ(Build().size(), 1u);
}

TEST_F(CanvasRendererTest, MaskClipsOnlyItsChildren) {
  GameObject* mask = AddImage("mask", nullptr, 10, {0, 0}, {200, 200});
  mask->AddComponent<Mask>();
  AddImage("inside", mask, 11, {150, 0});
  AddImage("after", nullptr, 20, {});
  std::vector<DrawnImage> drawn = Build();
  ASSERT_EQ(Reds(drawn), (std::vector<int>{10, 11, 20}));
  EXPECT_FALSE(drawn[0].clip.has_value());
  EXPECT_EQ(drawn[1].clip, (PixelRect{220, 430, 100, 100}));
  EXPECT_FALSE(drawn[2].clip.has_value());
}

TEST_F(CanvasRendererTest, HiddenMaskGraphicStillClips) {
  GameObject* mask = AddImage("mask", nullptr, 10, {0, 0}, {200, 200});
  mask->AddComponent<Mask>()->SetShowMaskGraphic(false);
  AddImage("inside", mask, 11, {});
  std::vector<DrawnImage> drawn = Build();
  ASSERT_EQ(Reds(drawn), (std::vector<int>{11}));
  EXPECT_EQ(drawn[0].clip, (PixelRect{220, 430, 100, 100}));
}

TEST_F(CanvasRendererTest, NestedMasksIntersect) {
  GameObject* outer = AddImage("outer", nullptr, 10, {0, 0}, {200, 200});
  outer->AddComponent<Mask>();
  GameObject* inner = AddImage("inner", outer, 11, {100, 100}, {200, 200});
  inner->AddComponent<Mask>();
  AddImage("content", inner, 12, {});
  std::vector<DrawnImage> drawn = Build();
  ASSERT_EQ(drawn.size(), 3u);
  // Inner box spans x 270..370, y 380..480; the outer one 220..320, 430..530.
  EXPECT_EQ(drawn[2].clip, (PixelRect{270, 430, 50, 50}));
}

TEST_F(CanvasRendererTest, RotatedMaskClipsToBoundingBox) {
  GameObject* mask = AddImage("mask", nullptr, 10, {0, 0}, {200, 200});
  mask->transform().SetLocalRotation(45);
  mask->AddComponent<Mask>();
  AddImage("inside", mask, 11, {});
  std::vector<DrawnImage> drawn = Build();
  ASSERT_EQ(drawn.size(), 2u);
  // Half diagonal: 100 * sqrt(2) = 70.7 pixels around the centre.
  EXPECT_EQ(drawn[1].clip, (PixelRect{199, 409, 142, 142}));
}

}  // namespace
}  // namespace engine
