#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "rewards/RewardType.h"

namespace engine {
class GameObject;
class Image;
struct Sprite;
}  // namespace engine

// The giveaways entry on the chip game screen's bottom bar: won prize fragments fly to it, a tap
// opens the giveaways page, a red dot tells that a token is waiting, and its icon turns through
// the prizes one after another. Only pack B shows it.
class GiveawaysBtn : public engine::Component {
 public:
  static constexpr const char* kAtlas = "GiveawaysBtn";
  static constexpr const char* kIconPrefix = "icon_";
  static constexpr const char* kPageClass = "UI_Giveaways";
  static constexpr float kIconRestSeconds = 1;
  static constexpr float kIconShrinkSeconds = 0.25f;
  static constexpr float kIconGrowSeconds = 0.15f;
  static constexpr std::array<RewardType, 10> drawPhoneButtonIconOrder = {
      RewardType::ChanelLipstick,
      RewardType::DysonHairDryer,
      RewardType::GucciPerfume,
      RewardType::iPad,
      RewardType::LV_Bag,
      RewardType::Macbook,
      RewardType::PhilipsCoffeeMachine,
      RewardType::SamsungPhone,
      RewardType::SonyTV,
      RewardType::Switch};

  // The sprite of the next prize in the order, going back to the first after the last.
  const engine::Sprite* NextIcon();
  void RefreshDot();

  int iconIndex() const { return drawPhoneButtonIconIndex; }

 protected:
  // The button's whole life starts as it is made, so the screen never shows it half set up.
  void Awake() override;
  void OnDestroy() override;

 private:
  void RegisterFlyTargets();
  void BindClick();
  void ShowNextIcon();
  void StartIconCarousel();

  int drawPhoneButtonIconIndex = -1;
  engine::GameObject* mDot = nullptr;
  engine::Image* mIcon = nullptr;
};
