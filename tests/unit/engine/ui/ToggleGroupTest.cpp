/*
 * Checks how toggles behave alone and when they share a ToggleGroup. The fixture stacks three
 * toggle boxes on the canvas, and tests drive them through simulated taps or direct setters.
 * Results are read back as strings with one digit per toggle, while a listener logs changes such
 * as "0+" or "2-" in the order they fire. Toggles start outside the group, so a test must join
 * them before group rules apply.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiInputFixture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::test {
namespace {

class ToggleGroupTest : public UiInputFixture {
 protected:
  ToggleGroupTest() {
    group_ = root().AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      GameObject* object = AddBox(root(), "toggle" + std::to_string(i), Position(i), {200, 100});
      Toggle* toggle = object->AddComponent<Toggle>();
      // The check sits at the centre of its box, the same point that Click taps.
      toggle->SetGraphic(AddBox(*object, "check", {0, 0}, {40, 40})->GetComponent<Graphic>());
      toggle->onValueChanged().AddListener(
          [this, i](bool on) { changes_.push_back(std::to_string(i) + (on ? "+" : "-")); });
      toggles_.push_back(toggle);
    }
  }

  // Centres are at y = 300, 0 and -300. With boxes 100 high that leaves gaps of 200, so a tap can
  // hit only one toggle.
  static Vec2 Position(int i) { return {0.f, 300.f - 300.f * i}; }
  void Click(int i) { Tap(Position(i)); }
  void JoinGroup() {
    for (Toggle* t : toggles_) t->SetGroup(group_);
  }
  std::string States() const {
    std::string s;
    for (Toggle* t : toggles_) s += t->isOn() ? '1' : '0';
    return s;
  }
  std::string Checks() const {
    std::string s;
    for (Toggle* t : toggles_) s += t->graphic()->enabled() ? '1' : '0';
    return s;
  }

  ToggleGroup* group_ = nullptr;
  std::vector<Toggle*> toggles_;
  std::vector<std::string> changes_;
};

TEST_F(ToggleGroupTest, ToggleWithoutGroupFlipsOnEveryClick) {
  Click(0);
  Click(0);
  Click(1);
  EXPECT_EQ(States(), "010");
  EXPECT_EQ(Checks(), "010");
  EXPECT_EQ(changes_, (std::vector<std::string>{"0+", "0-", "1+"}));
}

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOff) {
  JoinGroup();
  Click(0);
  Click(2);
  EXPECT_EQ(States(), "001");
  EXPECT_EQ(Checks(), "001");
  toggles_[1]->SetIsOn(true);
  EXPECT_EQ(States(), "010");
  EXPECT_EQ(group_->ActiveToggles(), (std::vector<Toggle*>{toggles_[1]}));
  // The toggle going off reports before the one coming on: clicking 2 logs "0-" and then "2+".
  EXPECT_EQ(changes_, (std::vector<std::string>{"0+", "0-", "2+", "2-", "1+"}));
}

TEST_F(ToggleGroupTest, GroupWithoutSwitchOffKeepsTheLastOneOn) {
  JoinGroup();
  Click(1);
  Click(1);
  toggles_[1]->SetIsOn(false);
  EXPECT_EQ(States(), "010");
  // A refused switch-off must stay silent, so neither the second click nor SetIsOn(false) adds an
  // entry.
  EXPECT_EQ(changes_, (std::vector<std::string>{"1+"}));

  group_->SetAllowSwitchOff(true);
  Click(1);
  EXPECT_EQ(States(), "000");
  EXPECT_FALSE(group_->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, SetAllTogglesOffWorksEvenWithoutSwitchOff) {
  JoinGroup();
  Click(2);
  group_->SetAllTogglesOff();
  EXPECT_EQ(States(), "000");
  EXPECT_FALSE(group_->allowSwitchOff());
}

TEST_F(ToggleGroupTest, StartLeavesExactlyOneOnWhenSwitchingOffIsNotAllowed) {
  toggles_[1]->SetIsOnWithoutNotify(true);
  toggles_[2]->SetIsOnWithoutNotify(true);
  for (Toggle* t : toggles_) t->SetGroup(group_);
  EXPECT_EQ(States(), "001");  // the one joining last while on wins

  group_->SetAllTogglesOff();
  // The group has no toggle on when its first frame runs Start, which turns on the first one.
  Frame();
  EXPECT_EQ(States(), "100");
}

TEST_F(ToggleGroupTest, JoiningWhileOnTurnsTheGroupsOtherTogglesOff) {
  toggles_[0]->SetGroup(group_);
  toggles_[0]->SetIsOn(true);
  toggles_[2]->SetIsOnWithoutNotify(true);
  toggles_[2]->SetGroup(group_);
  EXPECT_EQ(States(), "001");
}

TEST_F(ToggleGroupTest, NonInteractableToggleIgnoresClicks) {
  toggles_[0]->SetInteractable(false);
  Click(0);
  EXPECT_EQ(States(), "000");
  EXPECT_TRUE(changes_.empty());
}

TEST_F(ToggleGroupTest, DestroyedToggleLeavesTheGroup) {
  JoinGroup();
  Click(0);
  GameObject::Destroy(&toggles_[0]->gameObject());
  scene_.FlushDestroyed();
  // States() dereferences each stored pointer, so the destroyed one has to go. Toggle 2 moves to
  // index 1 but keeps its screen position, so Click(2) still hits it and gives "01".
  toggles_.erase(toggles_.begin());
  EXPECT_TRUE(group_->ActiveToggles().empty());
  Click(2);
  EXPECT_EQ(States(), "01");
}

}  // namespace
}  // namespace engine::test
