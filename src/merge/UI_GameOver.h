#pragma once

#include "core/windows/UIWindowBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class LanguageLabel;

// The end of a run: the run's score, the gold (and in pack B the cash) it won, a tip that says
// whether the score is a new best, and the new-game button. The window is destroyed when it
// closes, so every opening builds it afresh.
class UI_GameOver : public UIWindowBase {
 public:
  static constexpr float kRaysTurnSeconds = 12.f;

  void OnInit() override;
  void OnShow(const std::any& msg) override;

 private:
  void FindParts();
  void ShowRunFigures();
  void TurnRays();
  void StartNewGame();

  engine::Text* mTextScore = nullptr;
  LanguageLabel* mTextTips = nullptr;
  engine::Text* mTextGoldNum = nullptr;
  engine::Text* mTexCashNum = nullptr;
  engine::GameObject* CashObj = nullptr;
  LanguageLabel* mBtnOpenText = nullptr;
  engine::GameObject* mRays = nullptr;
};
