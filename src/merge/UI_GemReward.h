#pragma once

#include <vector>

#include "core/windows/UIWindowBase.h"
#include "engine/anim/Sequence.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class LanguageLabel;

// The gem reward: the gem of the bar flies into a closed box, the player opens it (some boxes
// need a rewarded ad) and claims the cash inside. Both sides show how far the player's cash is
// from the next cash-out tier. The newbie guide's first reward, at gem reward index 0, has no
// no-thanks button; its window leads to the cash guide when it hides. The open message is the
// bar's gem image that flies in (an engine::Image*), or nothing.
class UI_GemReward : public UIWindowBase {
 public:
  static constexpr const char* kAdDescription = "打开宝石宝箱";
  static constexpr float kAdIconGap = 20.f;
  static constexpr float kGemFlyScale = 4.f;
  static constexpr float kGemFlySeconds = 1.f;
  static constexpr float kGemTurnDegrees = 720.f;
  static constexpr float kBoxPopScale = 1.2f;
  static constexpr float kBoxPopSeconds = 0.5f;
  static constexpr float kBoxSettleSeconds = 0.1f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 1.f;
  static constexpr float kRevealSeconds = 0.3f;

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;

  void OnClickBtOpen();
  void OnClickBtNo();
  void OnClickBtClaim();
  void Close();

  // This showing's place in the cycle of drawn rewards, its cash and whether the box needs an ad.
  int GemRewardIndex = 0;
  int CashReward = 0;
  bool NeedAd = false;

 private:
  void FindParts();
  void BindButtons();
  void PlayGemFlight(const engine::Image& from);
  void StartBoxPulse();
  void ShowOffer(int gemRewardIndex);
  void PlaceAdIcon();
  void ShowBoxTitle(int gemRewardIndex);
  void ShowCashOutProgress();
  void RevealReward();
  void KillAnimations();

  engine::Image* Gem = nullptr;
  engine::GameObject* BoxObj = nullptr;
  engine::GameObject* RewardObj = nullptr;
  engine::Image* BoxTitleGem = nullptr;
  LanguageLabel* UpTo = nullptr;
  LanguageLabel* Open = nullptr;
  LanguageLabel* NoThanks = nullptr;
  LanguageLabel* RewardTitle = nullptr;
  LanguageLabel* Claim = nullptr;
  engine::Text* RewardCash = nullptr;
  engine::Text* MaxCash = nullptr;
  engine::GameObject* AdIcon = nullptr;
  engine::GameObject* mNoThanksButton = nullptr;
  std::vector<LanguageLabel*> LoadingTips;
  std::vector<engine::Image*> LoadingFill;
  std::vector<engine::Image*> PayIcon;
  engine::Sequence seq;
  engine::Sequence BoxSeq;
};
