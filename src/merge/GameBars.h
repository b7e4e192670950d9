#pragma once

#include <array>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class UIView;

// The parts of the game window's top and bottom bars around the balances and the props: the key
// slots and key button, the cash-out entries (gold, cash, gift card, PayPal with the new player's
// countdown, the giveaways button's light and token badge) and the Facebook button, which of them
// pack B shows, and the bars' timers. The giveaways button's own behaviour is GiveawaysBtn's.
class GameBars {
 public:
  static constexpr int kKeySlots = 3;
  static constexpr std::array<const char*, kKeySlots> kKeySlotPaths = {
      "Top/score/key/imgKey0/imgKeyS", "Top/score/key/imgKey1/imgKeyS",
      "Top/score/key/imgKey2/imgKeyS"};
  static constexpr float kLightTurnSeconds = 4;
  static constexpr const char* kPayoutIconPrefix = "Icon_";
  static constexpr const char* kCashBubblePrefix = "pay_bubble_";

  // Once, at the window's set-up: finds the parts, binds the buttons, starts the lights and the
  // PayPal text and hides what only pack B shows.
  void Init(engine::GameObject& root);
  // At every show of the window: the token badge every second, and the gift balloon's minute
  // timer in pack B.
  void Show(UIView& window);
  void Hide(UIView& window);
  // The first `keys` slots show a key.
  void ShowKeys(int keys);

 private:
  void FindParts(engine::GameObject& root);
  void BindButtons(engine::GameObject& root);
  void StartLights();
  void ShowPayoutSprites();
  void ApplyPackB();
  void CentrePaypalRow();
  void StartPaypalText();
  void RefreshPaypalText();
  void RefreshTokenBadge();
  // The cash-out window of the cash balance: the new player's activity while it runs.
  static void OpenCashOut();

  std::array<engine::GameObject*, kKeySlots> mKeyArr{};
  engine::GameObject* mGoldButton = nullptr;
  engine::GameObject* mGoldImgA = nullptr;
  engine::GameObject* mCashButton = nullptr;
  engine::GameObject* mCashBubble = nullptr;
  engine::GameObject* mAmazonButton = nullptr;
  engine::GameObject* cashOutLight = nullptr;
  engine::GameObject* mImgBtn4Dot = nullptr;
  engine::GameObject* mImgGiveaways = nullptr;
  engine::Text* mTextGiveawaysNum = nullptr;
  engine::GameObject* mPaypalBtn = nullptr;
  engine::Image* mPaypalBtnIcon = nullptr;
  engine::Text* mPaypalText = nullptr;
  engine::GameObject* shopLight = nullptr;
  engine::GameObject* mImgBtn3Dot = nullptr;
  engine::GameObject* mBtnFB = nullptr;
};
