#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/windows/UIView.h"
#include "engine/async/Task.h"
#include "rewards/GiftItem.h"
#include "rewards/GiveawaysSlotData.h"
#include "rewards/SpinItem.h"

class Giveaways_Record;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The giveaways page: a light runs round eight reward slots and stops on the prize of a spin,
// paid with a token or, without one, with a rewarded ad. The slot set is drawn at each showing,
// after each spin and on a refresh paid with an ad. Below, every prize with the player's fragments
// of it, and the countdown to the wipe of all fragments.
class UI_Giveaways : public UIView {
 public:
  static constexpr const char* kRefreshAdPlacement = "实物抽奖-奖励刷新";
  static constexpr const char* kSpinAdPlacement = "实物抽奖-开始抽奖";
  static constexpr const char* kFragmentSound = "draw_phone_get_fragment";
  static constexpr int kSlotCount = 8;
  static constexpr float kRestSeconds = 0.5f;
  static constexpr float kNextSetSeconds = 0.2f;
  static constexpr float kSlotGap = 20.f;

  UILayer Layer() const override { return UILayer::MainLayer; }
  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;
  void OnLanguageChange() override;

  void BuildSlots();
  void RefreshSlots();
  void RefreshGiftList();
  void RefreshToken();
  void OnSpinClick();
  void OnRefreshClick();
  // The slot a spin now lands on: the first slot of the type picked by weight among the slots
  // that can be won; -1 when none can.
  int PickTarget() const;
  bool IsRunning() const;

  const std::vector<GiftItem>& GiftItems() const { return mGiftItems; }
  const std::vector<SpinItem>& SpinItems() const { return mSpinItems; }

  std::vector<GiveawaysSlotData> mSpinDatas;
  int mCurIndex = -1;

 private:
  void FindParts();
  void BindButtons();
  void Bind(const std::string& path, std::function<void()> action);
  void BuildGiftItems();
  void BuildSpinItems();
  void PlaceSpinItem(SpinItem& item, int slot);
  void RefreshTime();
  static GiveawaysSlotData MakeSlot(const Giveaways_Record& row);
  void ShuffleSlots();
  void StartAnim(int target);
  engine::Task PlayAnimAsync(int target);
  void LightSlot(int slot);
  void GiveReward(int target);
  void StopAnim();

  engine::GameObject* helpPanel = nullptr;
  engine::Text* timeText = nullptr;
  engine::GameObject* mGiftItem = nullptr;
  engine::GameObject* mSpinItem = nullptr;
  std::vector<GiftItem> mGiftItems;
  std::vector<SpinItem> mSpinItems;
  engine::Text* mTokenNum = nullptr;
  engine::GameObject* mSpinAdIcon = nullptr;
  engine::GameObject* mSpinTokenIcon = nullptr;
  engine::GameObject* mDot = nullptr;
  uint64_t mAnimTask = 0;
};
