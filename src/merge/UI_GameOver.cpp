/*
 * Shows the result of the run that has ended and passes on the player's wish for a new one. OnShow
 * fills the figures from the player record, starts the rays and reports the round's end; along the
 * way ShowRunFigures raises the stored best score. The snapshot it subtracts is taken by the game
 * window when a run begins.
 */
#include "merge/UI_GameOver.h"

#include <string>

#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/save/GameData.h"
#include "core/text/LanguageLabel.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UiHelpers.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetisation/StaManager.h"

void UI_GameOver::OnInit() {
  FindParts();
  if (auto* button = FindChild<engine::Button>(gameObject(), "base/btnOpen"))
    AddClick(*button, [this] { StartNewGame(); });
}

void UI_GameOver::FindParts() {
  engine::GameObject& root = gameObject();
  mTextScore = FindChild<engine::Text>(root, "base/textScore");
  mTextTips = FindChild<LanguageLabel>(root, "base/textTips");
  mTextGoldNum = FindChild<engine::Text>(root, "base/scoreT/gold/num");
  mTexCashNum = FindChild<engine::Text>(root, "base/scoreT/cash/num");
  CashObj = root.Find("base/scoreT/cash");
  mBtnOpenText = FindChild<LanguageLabel>(root, "base/btnOpen/Text");
  mRays = root.Find("base/rays");
}

void UI_GameOver::OnShow(const std::any&) {
  if (CashObj) CashObj->SetActive(MainController::IsPackB());
  if (mBtnOpenText) mBtnOpenText->SetKey("New_Game");
  ShowRunFigures();
  TurnRays();
  StaManager::Instance().SendRoundEnd();
}

// The run's figures are what changed since the last restart's snapshot.
void UI_GameOver::ShowRunFigures() {
  GameData* data = MainController::UserData();
  if (!data) return;
  // A lifetime score of 150000 with a snapshot of 120000 gives a run score of 30000.
  const int score = data->GameAllScore - data->oldScoreAllTemp;
  if (mTextScore) mTextScore->SetText(std::to_string(score));
  if (mTextGoldNum) mTextGoldNum->SetText(std::to_string(data->Gold - data->oldGoldTemp));
  if (mTexCashNum) mTexCashNum->SetText(MoneyFormat::FormatCash(data->Cash - data->oldCashTemp));
  // Decided before the record is raised, since the tip below needs the answer; equalling the best
  // is not a new best.
  const bool newBest = score > data->GameBestScore;
  if (newBest) data->GameBestScore = score;
  if (mTextTips) mTextTips->SetKey(newBest ? "Game_New_Score" : "Game_Sorce");
}

void UI_GameOver::TurnRays() {
  if (!mRays) return;
  // Linear easing keeps the speed even where one turn joins the next.
  engine::Tweens()
      .Rotate(mRays->transform(), -360.f, kRaysTurnSeconds, engine::RotateMode::kBeyond360)
      .SetEase(engine::Ease::kLinear)
      .SetLoops(-1)
      .SetTarget(mRays);
}

void UI_GameOver::StartNewGame() {
  // The game window begins a new run on 0; other values only clear its failure flag.
  EventCenter::Send(RestartGameMsg{0});
  CloseSelf(true);
}
