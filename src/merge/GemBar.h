#pragma once

#include <any>
#include <array>
#include <cstdint>

#include "engine/async/Task.h"
#include "engine/base/Math.h"

namespace engine {
class GameObject;
class Image;
class Object;
class RectTransform;
}  // namespace engine

// The gem bar of the game window's top bar (pack B only): four target chips, the reached ones
// white with a tick, the open ones grey with a chest, on a bar filled up to the second target once
// two are done. From the third gem reward on the bar slides by one target per reward, a spare
// fifth picture growing in at the end. It also opens the gem reward window once no other reward
// window is pending.
class GemBar {
 public:
  static constexpr const char* kRoot = "Top/GemLoading";
  static constexpr int kGems = 5;
  static constexpr int kPositions = 4;
  static constexpr float kSlideSeconds = 1.f;
  static constexpr double kGuideRewardDelay = 0.5;
  static constexpr engine::Color kOpenColor{0.5f, 0.5f, 0.5f, 1.f};

  // Finds the parts under the game window; a missing part is left out.
  void Find(engine::GameObject& window);
  void SetShown(bool shown);
  // The bar as the save record's gem reward count leaves it.
  void InitGemBar(int gemRewardIndex);
  // Waits (as a task of `owner`) until no reward window is pending, counts the reward, advances
  // the bar and opens the gem reward window with the gem that flies into it. A reward already
  // waiting takes no second one.
  void ShowGemReward(engine::Object& owner);
  // The newbie guide's first gem reward on the first board: no merge earns it and it is not
  // counted; it opens half a second after the board was built while the guide is still at its
  // start and no gem reward is up. It needs no owner: the board is built while the game window
  // is still inactive.
  static engine::Task ShowGuideGemReward();
  bool IsRewardWaiting() const;

 private:
  engine::Task WaitAndShowGemReward();
  // Moves the bar on to the new count; answers the gem picture that flies to the window.
  engine::Image* Advance(int gemRewardIndex);
  static void OpenRewardWindow(std::any flyingGem);
  void Slide();
  void FinishTweens();
  void SetDone(engine::Image& gem, bool done);
  void SetGemAlpha(engine::Image& gem, float alpha);
  void FadeGem(engine::Image& gem, float alpha, float seconds);
  engine::Vec2 PositionOf(int slot) const;

  engine::GameObject* mRoot = nullptr;
  engine::Image* GemLoadingFill = nullptr;
  std::array<engine::Image*, kGems> LoadingGem{};
  std::array<engine::RectTransform*, kPositions> GemPosList{};
  uint64_t mWaitingReward = 0;
};
