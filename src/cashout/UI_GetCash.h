#pragma once

#include <string>

#include "core/windows/GetCashArgs.h"
#include "core/windows/UIWindowBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class LanguageLabel;

// The claim popup of every cash and gift-card reward. Unless it is the new player's reward or the
// first gift card, the claim asks for a rewarded ad that pays AD_RATE times the reward (the gift
// box's bonus, with NoRate, pays it once); declining pays nothing. It always shows what the claim
// will pay, and for cash how far the new balance gets towards the next cash-out, or towards the
// new player's goal while that activity runs. Opened with GetCashArgs.
class UI_GetCash : public UIWindowBase {
 public:
  static constexpr int AD_RATE = 5;
  static constexpr const char* kBannerPlacement = "获取";
  static constexpr const char* kAdPlacement = "获取5倍现金奖励{0},{1}";
  static constexpr const char* kDeclinePlacement = "放弃现金奖励{0},{1}";
  static constexpr const char* kGiftCardPicture = "Amazon";
  static constexpr const char* kIconPrefix = "Icon_";
  static constexpr const char* kCardPrefix = "Card_";
  static constexpr float kNoThanksDelaySeconds = 1;
  static constexpr float kProgressFillSeconds = 1;
  static constexpr float kCountdownSeconds = 1;
  static constexpr float kAdIconGap = 20.f;

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;
  void Update(float dt) override;

  // The claim asks for a rewarded ad: every reward but the new player's and the first gift card.
  bool ClaimAsksForAd() const;
  // What the claim pays once its ad (if any) is watched, and what the popup shows.
  int ClaimAmount() const;
  // The amount the cash progress counts towards, for a projected balance.
  static int ProgressGoal(int projectedCash);
  void Claim();
  void DeclineWithInterstitial();
  // Pays `amount` (nothing when not positive), tells the nine-box draw and closes; once per show.
  void Grant(int amount);

  GetCashArgs mData;

 private:
  void FindParts();
  void BindButtons();
  void ShowClaimVariant();
  void FitNoThanksUnderline();
  void ShowBlocks();
  void ShowAmountAndPictures();
  void ShowCashProgress();
  void ShowNewPlayerProgress(int projected, int goal);
  void WriteNewPlayerTimeLeft();
  void WriteProgress(float clock);
  void SetPicture(engine::Image* image, const std::string& name);
  static bool IsFirstGiftCard(const GetCashArgs& args);

  engine::Image* mLogo = nullptr;
  engine::Image* mCard = nullptr;
  engine::Text* mAmountText = nullptr;
  LanguageLabel* mCashDescription = nullptr;
  engine::GameObject* mAmazonDescription = nullptr;
  engine::GameObject* mCashBlock = nullptr;
  engine::Button* mClaimButton = nullptr;
  engine::RectTransform* mAdIcon = nullptr;
  engine::Text* mClaimText = nullptr;
  LanguageLabel* mClaimLabel = nullptr;
  engine::Button* mNoThanksButton = nullptr;
  engine::Text* mNoThanksText = nullptr;
  engine::GameObject* mNoThanksUnderline = nullptr;
  engine::GameObject* mNewPlayerBlock = nullptr;
  engine::Text* mNewPlayerTimeText = nullptr;
  engine::Text* mWalletText = nullptr;
  engine::Image* mNewPlayerIcon = nullptr;
  engine::Image* mNewPlayerProgress = nullptr;
  engine::Image* mProgressBar = nullptr;
  engine::Text* mProgressText = nullptr;

  bool mFirstGiftCard = false;
  bool mGranted = false;
  int mProjected = 0;
  int mGoal = 0;
  float mProgressClock = 0;
  bool mFillingProgress = false;
};
