#pragma once

#include "core/windows/UIWindowBase.h"

// Asks the player for a store review. "Rate Now" starts the review flow, "Not Now" declines;
// either way the window closes, and once it has closed the game asks no more.
class UI_Rate : public UIWindowBase {
 public:
  void OnInit() override;
  void OnHide() override;

 private:
  void Rate();
};
