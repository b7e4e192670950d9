#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/windows/UIWindowBase.h"
#include "engine/anim/Sequence.h"
#include "engine/async/Task.h"
#include "rewards/BoxItem.h"
#include "rewards/DrawBoxPicker.h"

class DrawBox_Record;

namespace engine {
class GameObject;
class Image;
struct Sprite;
class RectTransform;
class Text;
}  // namespace engine

// The nine-box draw: nine closed boxes, each opened with one of the player's keys. Each opening
// draws its reward there and then (DrawBoxPicker); coins are paid at once, other rewards go to
// their claim popup, and a multiplier box multiplies the next box's currency. With the keys out
// the player may watch an ad for three more. Keys still held are lost when the window closes.
class UI_DrawBox : public UIWindowBase {
 public:
  static constexpr int kBoxCount = 9;
  static constexpr int kKeysPerPurchase = 3;
  static constexpr int kCashMin = 200;
  static constexpr int kCashMax = 349;
  static constexpr float kAdIconGap = 20.f;
  static constexpr float kNoThanksDelaySeconds = 1.f;
  static constexpr float kPopScale = 1.1f;
  static constexpr float kTopPopSeconds = 0.3f;
  static constexpr float kItemPopSeconds = 0.15f;
  static constexpr float kSettleSeconds = 0.08f;
  static constexpr float kItemStagger = 0.1f;
  static constexpr const char* kBuyKeysAd = "获得额外钥匙来开箱子";
  static constexpr const char* kNoKeyAd = "九宝箱界面-没有钥匙点击箱子";
  static constexpr const char* kGiveUpAd = "放弃九宝箱额外钥匙";

  UI_DrawBox();

  bool IsSingle() const override { return true; }
  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;
  void PlayShowAnim(std::function<void()> cb) override;
  void PlayHideAnim(std::function<void()> cb) override;

  // No thanks: an interstitial, then the window closes.
  void Close();
  // One second on, no thanks joins the ad button if that is still showing.
  engine::Task DelayShowNoThanks();

  BoxItem* Box(int index) const;
  const DrawBoxPicker& picker() const { return mPicker; }
  // The pending multiplier (1: none).
  int Rate() const { return mPicker.nRate; }

 private:
  void FindParts();
  void BindButtons();
  void BuildBoxes();
  void FillPrizeStrip();
  void AddPrizePicture(const engine::Sprite* sprite);
  void RefreshKeys();
  void OnBoxClick(int index);
  void OfferKeysForAd();
  void BuyKeys();
  int DrawAmount(const DrawBox_Record& row) const;
  void ShowButtonsAfterOpening(int keysLeft, bool gold);
  void ShowRate(int amount);
  void RestartDelayShowNoThanks();
  bool AllOpen() const;
  void ShowAdIcons(bool shown);

  engine::RectTransform* mTop = nullptr;
  engine::GameObject* mAdButton = nullptr;
  engine::GameObject* mContinueButton = nullptr;
  engine::GameObject* mNothanksButton = nullptr;
  engine::RectTransform* mAdIconRect = nullptr;
  engine::Text* mAdTextRect = nullptr;
  engine::GameObject* mBox = nullptr;
  std::vector<std::unique_ptr<BoxItem>> mAllBoxItems;
  engine::RectTransform* mAllKeyParent = nullptr;
  std::vector<engine::GameObject*> mAllKeysList;
  engine::GameObject* mAllBestPrizeRect = nullptr;
  engine::Image* mSingleBestPrizeImage = nullptr;
  int mPrizePictures = 0;
  engine::GameObject* mMask = nullptr;
  BoxItem* mCurBox = nullptr;
  DrawBoxPicker mPicker;
  engine::Sequence mShowSequence;
  uint64_t mNoThanksTask = 0;
};
