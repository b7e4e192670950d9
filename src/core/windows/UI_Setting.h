/*
 * Declares a popup that stays loaded between showings, so its child pointers are found once in
 * OnInit while its tap count starts afresh in OnShow.
 */
#pragma once

#include "core/windows/UIWindowBase.h"

namespace engine {
class Button;
class ContentSizeFitter;
class GameObject;
class Image;
}  // namespace engine

// The settings popup: music, sound and haptics switches, restart, contact mail and the team
// information panel.
class UI_Setting : public UIWindowBase {
 public:
  static constexpr const char* SPRITE_ATLAS_NAME = "Setting";
  // Taps are counted within one showing of the window.
  static constexpr int kDebugTapsToOpenTestPanel = 20;
  static constexpr const char* kBannerPlacement = "设置";

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnLanguageChange() override;

 private:
  void BindButtons();
  void ShowTeamOfUs();
  void RefreshIcons();
  void SetIcon(engine::Image* icon, const char* on, const char* off, bool state);
  void OnDebugTap();

  // These pointers are borrowed from the window's own object tree and stay null when the template
  // lacks the child.
  engine::Image* MusicStateIcon = nullptr;
  engine::Image* SoundStateIcon = nullptr;
  engine::Image* HapticStateIcon = nullptr;
  engine::GameObject* mTeamOfUsGo = nullptr;
  engine::ContentSizeFitter* sizeFitter = nullptr;
  int mNumInt = 0;
};
