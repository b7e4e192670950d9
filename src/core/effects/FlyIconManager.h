#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/controller/LazySingleton.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/scene/Weak.h"
#include "rewards/RewardType.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
struct Sprite;
}  // namespace engine

// The icons that burst out of a granted reward and fly one after another to that reward's balance
// counter, and the small spark burst that marks where each lands (and every tap). The counter is
// told to count up when the first icon lands. Flying icons are pooled and never destroyed.
class FlyIconManager : public LazySingleton<FlyIconManager> {
 public:
  static constexpr int MAX_FLY_COUNT_ONCE = 10;
  static constexpr const char* kIconPath = "Prefabs/UI/FlyIcon";
  static constexpr const char* kBurstPath = "Prefabs/UI/FlyIconBomb";
  static constexpr float kSpreadSeconds = 0.2f;
  static constexpr float kIconFlySeconds = 0.3f;
  static constexpr float kIconInterval = 0.05f;
  // Added to the remaining flight time handed to the counter, so it ends just after the last icon.
  static constexpr float kCountUpExtra = 0.1f;
  // Real time a landing point remembers its burst.
  static constexpr float kBurstMemorySeconds = 0.15f;

  void RegisterTarget(RewardType type, engine::RectTransform& target);
  // The key slots of the key bar, left to right.
  void RegisterKeyTargets(const std::vector<engine::RectTransform*>& slots);
  // Flies min(amount, MAX_FLY_COUNT_ONCE) icons from `from` (world space) to the counter of
  // `type`, read before the balance changes; the landing of the first icon sends the balance
  // message. False, with no flight, when there is nothing to fly or nowhere to land (logged).
  bool FlyReward(RewardType type, int amount, engine::Vec2 from);
  // A burst at `position` (world space); with `check`, none where one played in the last 0.15 s.
  void PlayBurst(engine::Vec2 position, bool check);
  // The burst that marks a tap: where the primary pointer is, without the check.
  void PlayTapBurst();

  // The remaining flight time the counters are given for a flight of `count` icons.
  static float CountUpSeconds(int count);

  size_t pooledCount() const { return mAllIconImages.size(); }
  size_t busyCount() const;

 private:
  struct Flight {
    std::vector<int> icons;  // pool indices
    std::vector<engine::Vec2> spread;
    engine::Weak<engine::GameObject> target;
    std::function<void(float)> onArrived;
  };

  engine::RectTransform* Root();
  engine::RectTransform* TargetOf(RewardType type, int startNum) const;
  const engine::Sprite* IconSprite(RewardType type);
  static void SendArrival(RewardType type, float duration, int startNum);
  // Pool indices of `count` idle icons, marked busy; fewer when new ones cannot be made.
  std::vector<int> TakeIcons(int count);
  void ReturnIcon(int index);
  engine::Image* Icon(int index) const { return mAllIconImages[index].Get(); }
  engine::Task RunFlight(Flight flight);
  engine::Vec2 LocalPointOf(const engine::RectTransform& target);
  void Land(Flight& flight, size_t order);

  std::vector<engine::Weak<engine::Image>> mAllIconImages;
  std::vector<bool> mAllIconState;
  engine::Vec2 mSize{180, 110};
  std::map<RewardType, engine::Weak<engine::GameObject>> mTargetPos;
  std::vector<engine::Weak<engine::GameObject>> mKeytargetPos;
  std::map<std::string, bool> mCanPlayBomb;
  engine::Weak<engine::GameObject> mRoot;
};
