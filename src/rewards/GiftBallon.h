#pragma once

#include <vector>

#include "core/controller/GameStatic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class GiftBallon_Record;

// The floating gift that crosses the chip game's screen once a minute in pack B. Every fourth
// appearance, the first included, is a balloon paying a random reward of its sheet and then
// opening the giveaways page; the others carry the cash look and open the big win.
class GiftBallon : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Rewards/GiftBallon";
  static constexpr const char* kBigWinWindow = "UI_BigWin";
  static constexpr const char* kGiveawaysWindow = "UI_Giveaways";
  static constexpr int kBalloonEvery = 4;
  static constexpr float kCrossSeconds = 12.f;
  static constexpr float kBaseY = 260.f;
  static constexpr float kBobHeight = 70.f;
  static constexpr float kBobsPerCrossing = 3.f;

  // Lets the chip game's balloon timer show this gift.
  static void Install();
  // Creates the gift under the normal layer the first time; each call restarts its crossing.
  static void ShowBalloon();
  static GiftBallon* Current();

  // A row of the sheet the player may still win, by weight; null when none is.
  const GiftBallon_Record* PickBalloonReward() const;
  void OnBalloonClick();

  engine::Image* Ballon = nullptr;
  engine::GameObject* Cash = nullptr;
  int Index = 0;
  bool IsBallon = false;
  std::vector<const GiftBallon_Record*> mRecords;

  static inline GameStatic<engine::Weak<engine::GameObject>> mBollonRoot;
  static inline GameStatic<engine::Weak<GiftBallon>> mGiftBallon;

 protected:
  void OnEnable() override;

 private:
  static GiftBallon* Create();
  void Setup();
  void StartCrossing();
  void PlaceOnPath(float progress);
  float CrossingHalfWidth() const;
  void Hide();

  engine::GameObject* mPath = nullptr;
};
