/*
 * Checks how layout groups place and size their children, and how a ContentSizeFitter sizes an
 * object from its layout figures. Tests build a small tree, trigger a rebuild and compare each
 * child's rect with hand-computed numbers. A rebuild comes from ForceRebuild on a group, from
 * LayoutRebuilder on a transform, or from running a frame. Expected rects are measured from the
 * parent's top-left corner with y down, while the transforms have y up, so PlacementOf converts
 * before comparing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// A child's rect measured from its parent's top-left corner, y down.
struct Placement {
  float left, top, width, height;
};

// Needs an object with a parent, and takes no account of rotation or scale.
Placement PlacementOf(const GameObject& child) {
  const RectTransform& t = child.transform();
  Rect parent = t.parent()->rect();
  Rect own = t.rect();
  Vec2 at = t.localPosition();
  // With centred pivots, a 100 x 50 child at (-190, 95) in a 500 x 300 parent gives left -190 - 50
  // + 250 = 10 and top 150 - (95 + 25) = 30.
  return {at.x + own.x - parent.x, parent.yMax() - (at.y + own.yMax()), own.width, own.height};
}

// Compares with a small tolerance because shared space leads to fractions such as 310 / 3. The
// child's name is printed to tell which one is off.
void ExpectPlacement(const GameObject& child, Placement expected) {
  Placement p = PlacementOf(child);
  EXPECT_NEAR(p.left, expected.left, 1e-3f) << child.name();
  EXPECT_NEAR(p.top, expected.top, 1e-3f) << child.name();
  EXPECT_NEAR(p.width, expected.width, 1e-3f) << child.name();
  EXPECT_NEAR(p.height, expected.height, 1e-3f) << child.name();
}

class LayoutTest : public ::testing::Test {
 protected:
  // A null parent makes a root object. The size delta equals the real size as long as the anchors
  // coincide.
  GameObject* AddObject(GameObject* parent, std::string name, Vec2 size) {
    GameObject* object = scene_.CreateObject(std::move(name), parent);
    object->transform().SetSizeDelta(size);
    return object;
  }
  // A child whose layout sizes come from a LayoutElement; negative values stay unset.
  GameObject* AddElement(GameObject* parent, std::string name, Vec2 min, Vec2 preferred,
                         Vec2 flexible) {
    // The starting size of 10 x 10 differs from the sizes the tests expect on controlled axes, so
    // a match there comes from the layout.
    GameObject* object = AddObject(parent, std::move(name), {10, 10});
    auto* element = object->AddComponent<LayoutElement>();
    for (Axis axis : {Axis::kHorizontal, Axis::kVertical}) {
      element->SetMinSize(axis, LayoutUtility::Along(min, axis));
      element->SetPreferredSize(axis, LayoutUtility::Along(preferred, axis));
      element->SetFlexibleSize(axis, LayoutUtility::Along(flexible, axis));
    }
    return object;
  }
  // Runs both update phases in engine order, for tests that rely on the automatic rebuild rather
  // than forcing one.
  void Frame() {
    scene_.Update(1.f / 60.f);
    scene_.LateUpdate(1.f / 60.f);
  }

  Scene scene_;
};

struct AlignmentCase {
  ChildAlignment alignment;
  Placement first, second;
};

class HorizontalAlignmentTest : public LayoutTest,
                                public ::testing::WithParamInterface<AlignmentCase> {};

// 500 x 300 with padding left 10, right 20, top 30, bottom 40 and spacing 5: children of
// 100 x 50 and 60 x 80 keep their sizes; the leftover 305 x 180 (150 for the taller child)
// places them.
TEST_P(HorizontalAlignmentTest, PlacesFixedSizeChildrenByAlignment) {
  GameObject* group_object = AddObject(nullptr, "row", {500, 300});
  auto* group = group_object->AddComponent<HorizontalLayoutGroup>();
  group->SetPadding({10, 20, 30, 40});
  group->SetSpacing(5);
  group->SetChildAlignment(GetParam().alignment);
  GameObject* first = AddObject(group_object, "first", {100, 50});
  GameObject* second = AddObject(group_object, "second", {60, 80});

  // Rebuilds directly, so no frame has to run before the placements are read.
  group->ForceRebuild();

  ExpectPlacement(*first, GetParam().first);
  ExpectPlacement(*second, GetParam().second);
}

// Horizontally the children move as a block: centred, the first starts at 10 + 305 / 2 = 162.5 and
// the second 105 further on. Vertically each child is aligned by itself: in the middle, the first
// starts at 30 + 180 / 2 = 120 and the taller one at 30 + 150 / 2 = 105.
INSTANTIATE_TEST_SUITE_P(
    Cases, HorizontalAlignmentTest,
    ::testing::Values(
        AlignmentCase{ChildAlignment::kUpperLeft, {10, 30, 100, 50}, {115, 30, 60, 80}},
        AlignmentCase{ChildAlignment::kUpperCenter, {162.5f, 30, 100, 50}, {267.5f, 30, 60, 80}},
        AlignmentCase{ChildAlignment::kUpperRight, {315, 30, 100, 50}, {420, 30, 60, 80}},
        AlignmentCase{ChildAlignment::kMiddleLeft, {10, 120, 100, 50}, {115, 105, 60, 80}},
        AlignmentCase{ChildAlignment::kMiddleCenter, {162.5f, 120, 100, 50}, {267.5f, 105, 60, 80}},
        AlignmentCase{ChildAlignment::kMiddleRight, {315, 120, 100, 50}, {420, 105, 60, 80}},
        AlignmentCase{ChildAlignment::kLowerLeft, {10, 210, 100, 50}, {115, 180, 60, 80}},
        AlignmentCase{ChildAlignment::kLowerCenter, {162.5f, 210, 100, 50}, {267.5f, 180, 60, 80}},
        AlignmentCase{ChildAlignment::kLowerRight, {315, 210, 100, 50}, {420, 180, 60, 80}}));

class VerticalLayoutTest : public LayoutTest {
 protected:
  // A 400-wide column, padding 10 all round, spacing 10, sizing its children: a (min 50,
  // preferred 100), b (preferred 100, flexible 1) and c (preferred 50).
  VerticalLayoutTest() {
    column_ = AddObject(nullptr, "column", {400, 600});
    group_ = column_->AddComponent<VerticalLayoutGroup>();
    group_->SetPadding({10, 10, 10, 10});
    group_->SetSpacing(10);
    group_->SetChildControlSize(Axis::kHorizontal, true);
    group_->SetChildControlSize(Axis::kVertical, true);
    // Makes each child fill the inner width of 400 - 20 = 380, although none of them asks for any
    // width.
    group_->SetChildForceExpand(Axis::kHorizontal, true);
    a_ = AddElement(column_, "a", {-1, 50}, {-1, 100}, {-1, -1});
    b_ = AddElement(column_, "b", {-1, -1}, {-1, 100}, {-1, 1});
    c_ = AddElement(column_, "c", {-1, -1}, {-1, 50}, {-1, -1});
  }
  // Changes the height and rebuilds at once, so placements can be checked right after the call.
  void SetHeight(float height) {
    column_->transform().SetSizeDelta({400, height});
    group_->ForceRebuild();
  }

  GameObject* column_ = nullptr;
  VerticalLayoutGroup* group_ = nullptr;
  GameObject *a_ = nullptr, *b_ = nullptr, *c_ = nullptr;
};

TEST_F(VerticalLayoutTest, FlexibleChildTakesTheSpaceLeftOver) {
  SetHeight(600);
  // Preferred total 290 (with padding and spacing): b gets the remaining 310.
  ExpectPlacement(*a_, {10, 10, 380, 100});
  // Starts at 10 + 100 + 10 = 120 and is 100 + 310 = 410 high.
  ExpectPlacement(*b_, {10, 120, 380, 410});
  ExpectPlacement(*c_, {10, 540, 380, 50});
  // Padding 20, spacing 20 and a's minimum of 50; the unset minimums of b and c count as 0.
  EXPECT_FLOAT_EQ(group_->CalculateSizes(Axis::kVertical).min, 90);
  EXPECT_FLOAT_EQ(group_->CalculateSizes(Axis::kVertical).preferred, 290);
  EXPECT_FLOAT_EQ(group_->CalculateSizes(Axis::kVertical).flexible, 1);
}

TEST_F(VerticalLayoutTest, ForceExpandSharesTheSpaceLeftOverEvenly) {
  group_->SetChildForceExpand(Axis::kVertical, true);
  SetHeight(600);
  // Forced expansion lets a and c share as well, each with the same weight as b, so the 310 left
  // over is split in three.
  float share = 310.f / 3.f;
  ExpectPlacement(*a_, {10, 10, 380, 100 + share});
  ExpectPlacement(*b_, {10, 20 + 100 + share, 380, 100 + share});
  ExpectPlacement(*c_, {10, 30 + 200 + 2 * share, 380, 50 + share});
}

TEST_F(VerticalLayoutTest, TooLittleSpaceShrinksChildrenTowardsTheirMinimum) {
  // Halfway between the minimum total (90) and the preferred one (290).
  SetHeight(190);
  // (190 - 90) / (290 - 90) = 0.5, so each child gets its minimum plus half the way to its
  // preferred size: a 50 + 25, b 0 + 50, c 0 + 25.
  ExpectPlacement(*a_, {10, 10, 380, 75});
  ExpectPlacement(*b_, {10, 95, 380, 50});
  ExpectPlacement(*c_, {10, 155, 380, 25});
  // Below the minimum the children stay at it and overflow.
  SetHeight(50);
  // The inner height is just 30, yet a keeps its minimum of 50, and b follows at 10 + 50 + 10 = 70
  // with no height.
  ExpectPlacement(*a_, {10, 10, 380, 50});
  ExpectPlacement(*b_, {10, 70, 380, 0});
}

TEST_F(LayoutTest, SkipsInactiveAndIgnoredChildrenAndCanReverse) {
  GameObject* row = AddObject(nullptr, "row", {500, 100});
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  GameObject* a = AddObject(row, "a", {100, 100});
  AddObject(row, "hidden", {50, 100})->SetActive(false);
  GameObject* free = AddObject(row, "free", {70, 100});
  // Unlike the hidden object this one stays active, but it must neither be moved nor take up room.
  free->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  free->transform().SetAnchoredPosition({123, 0});
  GameObject* d = AddObject(row, "d", {30, 100});

  group->ForceRebuild();
  EXPECT_FLOAT_EQ(PlacementOf(*a).left, 0);
  EXPECT_FLOAT_EQ(PlacementOf(*d).left, 100);
  EXPECT_EQ(free->transform().anchoredPosition(), (Vec2{123, 0}));
  // 100 + 30: the hidden and the ignored child add nothing.
  EXPECT_FLOAT_EQ(group->CalculateSizes(Axis::kHorizontal).preferred, 130);

  group->SetReverseArrangement(true);
  group->ForceRebuild();
  EXPECT_FLOAT_EQ(PlacementOf(*d).left, 0);
  // Reversed, d comes first and a follows after its width of 30.
  EXPECT_FLOAT_EQ(PlacementOf(*a).left, 30);
}

TEST_F(LayoutTest, KeepsTheSizeOfStretchedChildrenItDoesNotControl) {
  GameObject* row = AddObject(nullptr, "row", {500, 100});
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  group->SetSpacing(10);
  // With anchors spread over the whole parent, the size delta is relative to the parent's size:
  // 500 - 300 = 200 wide and 100 + 0 = 100 high. The layout has to keep this real size, not the
  // raw delta.
  GameObject* stretched = AddObject(row, "stretched", {-300, 0});
  stretched->transform().SetAnchors({0, 0}, {1, 1});
  GameObject* next = AddObject(row, "next", {40, 40});

  group->ForceRebuild();
  ExpectPlacement(*stretched, {0, 0, 200, 100});
  ExpectPlacement(*next, {210, 0, 40, 40});
}

// A list sized by its content: rows of fixed-size cells, each row as tall as its tallest cell
// plus its padding, stacked with spacing.
class NestedLayoutTest : public LayoutTest {
 protected:
  NestedLayoutTest() {
    list_ = AddObject(nullptr, "list", {10, 10});
    auto* column = list_->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({0, 0, 5, 5});
    column->SetSpacing(10);
    // The column controls heights only, so each row keeps its own width of 300 while its height
    // comes from its cells.
    column->SetChildControlSize(Axis::kVertical, true);
    fitter_ = list_->AddComponent<ContentSizeFitter>();
    fitter_->SetVerticalFit(ContentSizeFitter::FitMode::kPreferredSize);
    row0_ = AddRow("row0", {40, 60});
    row1_ = AddRow("row1", {30});
  }
  // The row's own height of 10 is a placeholder that the column replaces. Bottom alignment makes
  // cells of different heights start at different tops.
  GameObject* AddRow(std::string name, std::vector<float> heights) {
    GameObject* row = AddObject(list_, std::move(name), {300, 10});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({4, 4, 2, 2});
    group->SetSpacing(6);
    group->SetChildAlignment(ChildAlignment::kLowerLeft);
    for (float h : heights) AddObject(row, "cell", {50, h});
    return row;
  }

  GameObject* list_ = nullptr;
  ContentSizeFitter* fitter_ = nullptr;
  GameObject* row0_ = nullptr;
  GameObject* row1_ = nullptr;
};

TEST_F(NestedLayoutTest, FitterSizesTheListToItsRowsInLateUpdate) {
  Frame();
  // Row heights are the tallest cell plus padding, 60 + 4 and 30 + 4; with the column's padding
  // and spacing this makes 118.
  EXPECT_FLOAT_EQ(list_->transform().size().y, 5 + 64 + 10 + 34 + 5);
  ExpectPlacement(*row0_, {0, 5, 300, 64});
  ExpectPlacement(*row1_, {0, 79, 300, 34});
  // Bottom-aligned: the 40-high cell starts at 2 + (60 - 40) = 22, next to the 60-high one at 2.
  ExpectPlacement(*row0_->GetChild(0), {4, 22, 50, 40});
  ExpectPlacement(*row0_->GetChild(1), {60, 2, 50, 60});
}

TEST_F(NestedLayoutTest, RebuildsAfterChangesOnTheNextFrameOrOnDemand) {
  Frame();
  row1_->SetActive(false);
  Frame();
  // Hiding a row also removes the spacing next to it.
  EXPECT_FLOAT_EQ(list_->transform().size().y, 5 + 64 + 5);

  row0_->GetChild(1)->transform().SetSizeDelta({50, 100});
  // No frame runs after the cell has grown, so the new height must come from this call: the row
  // becomes 100 + 4 and the list follows. It takes the outermost transform, and the nested row is
  // measured anew as part of it.
  LayoutRebuilder::ForceRebuildLayoutImmediate(list_->transform());
  EXPECT_FLOAT_EQ(list_->transform().size().y, 5 + 104 + 5);
}

TEST_F(NestedLayoutTest, MinSizeFitUsesTheMinimumSizes) {
  // Sits on the same object as the column, and the fitted height is this 40, not the 118 of the
  // preferred fit.
  list_->AddComponent<LayoutElement>()->SetMinSize(Axis::kVertical, 40);
  fitter_->SetVerticalFit(ContentSizeFitter::FitMode::kMinSize);
  fitter_->SetHorizontalFit(ContentSizeFitter::FitMode::kPreferredSize);
  LayoutRebuilder::ForceRebuildLayoutImmediate(list_->transform());
  EXPECT_FLOAT_EQ(list_->transform().size().y, 40);
  // The column does not control widths, so its preferred width is its widest row's.
  EXPECT_FLOAT_EQ(list_->transform().size().x, 300);
}

TEST_F(LayoutTest, FitterTakesTheSizesOfItsOwnObject) {
  struct Case {
    ContentSizeFitter::FitMode horizontal, vertical;
    Vec2 expected;
  };
  using Mode = ContentSizeFitter::FitMode;
  // An unconstrained axis keeps the size delta of 77 or 33; the others take the element's minimum
  // (120, 20) or preferred (200, 80) size. The axes are mixed to show that they are handled
  // independently.
  for (const Case& c : {Case{Mode::kUnconstrained, Mode::kUnconstrained, {77, 33}},
                        Case{Mode::kPreferredSize, Mode::kUnconstrained, {200, 33}},
                        Case{Mode::kMinSize, Mode::kPreferredSize, {120, 80}},
                        Case{Mode::kUnconstrained, Mode::kMinSize, {77, 20}}}) {
    GameObject* label = AddElement(nullptr, "label", {120, 20}, {200, 80}, {-1, -1});
    // Replaces the helper's default size with values that differ from the element's sizes.
    label->transform().SetSizeDelta({77, 33});
    auto* fitter = label->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(c.horizontal);
    fitter->SetVerticalFit(c.vertical);
    LayoutRebuilder::ForceRebuildLayoutImmediate(label->transform());
    EXPECT_EQ(label->transform().size(), c.expected);
  }
}

}  // namespace
}  // namespace engine
