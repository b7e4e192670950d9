#pragma once

#include "rewards/RewardType.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A slot of the giveaways draw on the page: the reward's picture and name, and a light shown
// while the running light is on it. The amount is kept on the slot but not shown.
class SpinItem {
 public:
  explicit SpinItem(engine::GameObject& slot);

  void ShowSlot(RewardType type, int num);
  bool Selected() const;
  void SetSelected(bool selected);
  engine::GameObject& gameObject() const { return *mSlot; }

  engine::GameObject* mLight = nullptr;
  engine::Image* iconImage = nullptr;
  engine::Text* nameText = nullptr;
  engine::Text* mNum = nullptr;

 private:
  engine::GameObject* mSlot;
};
