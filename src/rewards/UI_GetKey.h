#pragma once

#include "core/windows/GetKeyArgs.h"
#include "core/windows/UIWindowBase.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class LanguageLabel;

// The key popup: it offers keys for the nine-box draw, free or for a rewarded ad. Keys are held
// up to three, so at three a claim adds nothing. Opened with GetKeyArgs.
class UI_GetKey : public UIWindowBase {
 public:
  static constexpr const char* kBannerPlacement = "获取钥匙";
  static constexpr const char* kAdPlacement = "获得更多钥匙,";
  static constexpr float kAdIconGap = 40.f;

  void OnInit() override;
  void OnShow(const std::any& msg) override;

  void Claim();

  GetKeyArgs mData;

 private:
  void FindParts();
  void OnClickBtn();

  engine::RectTransform* mAdIcon = nullptr;
  engine::Text* mNumText = nullptr;
  engine::Button* mCloseBtn = nullptr;
  engine::Text* mBtnText = nullptr;
  LanguageLabel* mBtnLabel = nullptr;
  engine::Button* mBtn = nullptr;
};
