#pragma once

#include "rewards/RewardType.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A row of the giveaways prize list: the prize's picture and name, and a bar with the player's
// fragments of it against the fragments a whole prize needs.
class GiftItem {
 public:
  explicit GiftItem(engine::GameObject& row);

  void ShowPrize(RewardType type);
  engine::GameObject& gameObject() const { return *mRow; }

  engine::Image* rewardIcon = nullptr;
  engine::Text* rewardNameText = nullptr;
  engine::Image* progressImage = nullptr;
  engine::Text* progressText = nullptr;

 private:
  engine::GameObject* mRow;
};
