#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/windows/UIWindowBase.h"
#include "engine/anim/Tween.h"
#include "rewards/RewardType.h"
#include "rewards/WheelItem.h"
#include "rewards/WheelSlotData.h"
#include "rewards/WheelSpin.h"

namespace engine {
class GameObject;
class Random;
class RectTransform;
}  // namespace engine
class Wheel_Record;
class Wheel_B_Record;

// The score wheel: eight slots filled from the Wheel sheet (or Wheel_B for the user groups that
// use it), spun at once when shown. The result is picked first (forced results on given spin
// numbers, then by weight, slots the player holds enough of left out) and the base is turned so
// that the spin ends on it; the prize is then paid at once or handed to its claim popup, and the
// wheel closes. Without pack B every slot is a gold slot. The open message is not read.
class UI_Wheel : public UIWindowBase {
 public:
  static constexpr int NEED_NUM = 8;
  static constexpr const char* kTooFewRowsError = "配置表奖励不足";
  static constexpr const char* kSound = "wheel";
  static constexpr const char* kGoldName = "Gold";
  static constexpr const char* kItemTemplate = "Prefabs/Rewards/WheelItem";
  static constexpr float kFirstSlotDegrees = 22.5f;
  static constexpr float kBaseDegreesPerId = 45.f;
  static constexpr float kDirectGoldCloseSeconds = 0.5f;
  static constexpr int kStatisticsType = 0;

  using BalanceOf = std::function<int(RewardType)>;

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;
  void OnReshow() override;
  void PlayShowAnim(std::function<void()> cb) override;

  // Called by the spin: the spin number goes up, the result is picked and the base turned to it.
  void ChangeWheelBase();
  // Called by the spin at rest: pays the result or opens its claim popup.
  void AfterRotateAnimation();

  // The slot the wheel stops on (an index into `slots`), for the spin numbered `spinNumber`. A
  // slot is left out when its weight is not positive or the player holds its limit; the first
  // remaining slot whose black box lists the spin number wins, else one drawn by weight. Nothing
  // when every slot is left out.
  static std::optional<size_t> PickWheelResult(const std::vector<WheelSlotData>& slots,
                                               int spinNumber, const BalanceOf& balanceOf,
                                               engine::Random& random);
  static WheelSlotData MakeSlotData(const Wheel_Record& row);
  static WheelSlotData MakeSlotData(const Wheel_B_Record& row);
  // The base's angle that puts the slot of the row `id` under the pointer.
  static float BaseRotationFor(int id) { return (id - 1) * kBaseDegreesPerId - kFirstSlotDegrees; }
  // The slot view k's angle on the base, for a wheel of `slotCount` rows.
  static float SlotRotation(int k, int slotCount);

  // Whether the player's user group spins the Wheel_B rows.
  static bool UsesTableB();

  std::vector<const Wheel_Record*> mDatas;
  std::vector<const Wheel_B_Record*> mDataBs;
  bool mIsZero = false;
  std::optional<WheelSlotData> mTmpData;
  std::vector<WheelSlotData> mItemDatas;
  std::vector<engine::RectTransform*> mRewardIcons;
  WheelSpin mAnimator;

 private:
  bool LoadRows();
  // Turns every row of the table in use into a gold row; false when it has none.
  bool KeepOnlyGold();
  bool BuildSlotViews();
  void BindButtons();
  bool IsUsable() const;
  void ShowSlots();
  void StartSpin();
  void HideStars();
  void PayDirectGold(const WheelSlotData& slot);
  void OpenAutoGet(const WheelSlotData& slot);
  void CloseUnlessClaimPopupAbove();

  bool mBuilt = false;
  engine::RectTransform* mWheelRect = nullptr;
  engine::GameObject* mWheelItem = nullptr;
  std::vector<WheelItem> mItems;
  engine::GameObject* mBtn = nullptr;
  engine::GameObject* mCloseBtn = nullptr;
  engine::GameObject* mAdIcon = nullptr;
  std::vector<engine::GameObject*> mStars;
  engine::Tween mCloseDelay;
};
