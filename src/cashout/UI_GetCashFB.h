#pragma once

#include <functional>

#include "core/controller/GameStatic.h"
#include "core/windows/UIWindowBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class LanguageLabel;

// The Facebook bonus popup: logging in with Facebook pays a fixed cash amount, once per install.
// Once it has been paid the popup shows the bonus as claimed and its button does nothing more.
class UI_GetCashFB : public UIWindowBase {
 public:
  static constexpr int kRewardCash = 5000;
  static constexpr const char* kCardPrefix = "Card_";
  static constexpr const char* kLogoPrefix = "reward_paypal_";
  static constexpr const char* kNoLoginLog = "UI_GetCashFB: Facebook login is not available";

  // Starts the Facebook login and calls `onLoggedIn` once it has succeeded. It is set at start-up
  // by whatever offers the login; while it is empty the claim logs that no login is available and
  // pays nothing.
  using FacebookLoginStarter = std::function<void(std::function<void()> onLoggedIn)>;
  static inline GameStatic<FacebookLoginStarter> StartFacebookLogin;

  void OnInit() override;
  void OnShow(const std::any& msg) override;

  // Asks for the Facebook login; the bonus is granted when it succeeds.
  void Claim();
  // After a successful login: pays the bonus (unless already paid) with the fly effect and closes.
  void GrantLoginReward();

 private:
  void FindParts();
  void ShowPictures();
  void ShowClaimState();

  engine::Image* mCard = nullptr;
  engine::Image* mLogo = nullptr;
  engine::Text* mAmountText = nullptr;
  engine::Button* mClaimButton = nullptr;
  LanguageLabel* mClaimLabel = nullptr;
  engine::Button* mCloseButton = nullptr;
};
