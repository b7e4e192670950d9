#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/windows/UIWindowBase.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Math.h"
#include "rewards/GiftBoxRewardEntry.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class GiftBoxRewardItem;

// The four gift boxes, earned by a big move of the chip game. The boxes show their headline prize,
// flip face down, gather in the middle and scatter to shuffled places; each opened box (some after
// a rewarded ad) shows a panel of its rewards, collected with one button. With pack B a bar counts
// the opened boxes, and the fourth pays a cash bonus through the cash popup.
class UI_GiftBox : public UIWindowBase {
 public:
  static constexpr int kBoxCount = 4;
  static constexpr const char* kAdDescription = "获取四宝箱奖励";
  static constexpr const char* kBannerPlacement = "四宝箱";
  static constexpr const char* kCashWindow = "UI_GetCash";
  static constexpr const char* kRewardItemTemplate = "Prefabs/Rewards/GiftBoxRewardItem";
  static constexpr int kPackAMinHeadline = 800;
  static constexpr int kPackAMaxHeadline = 1199;
  static constexpr int kBonusCash = 5000;
  static constexpr float kFaceUpSeconds = 0.5f;
  static constexpr float kFlipDelaySeconds = 0.5f;
  static constexpr float kTurnSeconds = 0.2f;
  static constexpr float kGatherSeconds = 0.3f;
  static constexpr float kGatheredSeconds = 0.2f;
  static constexpr float kScatterSeconds = 0.2f;
  static constexpr float kRowDelaySeconds = 0.15f;
  static constexpr float kBonusDelaySeconds = 0.5f;

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;

  void Close() { CloseSelf(); }
  void FillBoxRewards(int index);
  // The entry a box shows on its face: its first cash, else its first gift card, else its first;
  // null for a box without rewards.
  GiftBoxRewardEntry* HeadlineReward(int index);
  // Shows each box's headline face up, then (after a moment) shuffles the boxes.
  void FillPosList();
  void OnBoxClick(int index);
  void OpenBox(int index);
  void AddReward();

  GiftBoxRewardItem* mRewardItem = nullptr;
  std::vector<GiftBoxRewardItem*> mRewardList;
  std::vector<engine::GameObject*> mBoxItemList;
  engine::GameObject* mMainPanel = nullptr;
  engine::GameObject* mRewardPanel = nullptr;
  engine::GameObject* mContinueBtn = nullptr;
  engine::GameObject* mRewardBtn = nullptr;
  engine::GameObject* Gift = nullptr;
  engine::Image* LoadingFill = nullptr;
  engine::Image* PayIcon = nullptr;
  engine::Text* LoadingPercent = nullptr;
  int mOpenNum = 0;
  std::vector<engine::Vec2> BoxPosList;
  engine::Vec2 CenterPos{};
  std::vector<engine::Sequence> AllSequence;
  std::array<std::vector<GiftBoxRewardEntry>, kBoxCount> BoxRewards;
  bool CanClick = false;

 private:
  void FindParts();
  void BindBox(int index);
  void ShowPayIcon();
  void ShowHeadline(int index);
  void RememberHomePositions();
  void Shuffle();
  engine::Sequence ShuffleBox(int index, engine::Vec2 home);
  void ShowFace(int index, bool open);
  bool ShowsFace(int index, const char* face) const;
  GiftBoxRewardItem* RewardRow(size_t row);
  void ShowBonusBar();
  void PayBonus();
  void StopAnimations();

  engine::GameObject* mRewardListRoot = nullptr;
  int mOpenedBox = -1;
  engine::Sequence mRoutine;
};
