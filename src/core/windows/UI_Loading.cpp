/*
 * Drives the loading bar from a frame-by-frame task that OnShow starts. The task adds frame time
 * to a timer, speeds up once MonetisationLink has its pack-B answer, and at the end freezes that
 * answer, destroys this window and opens the game window.
 */
#include "core/windows/UI_Loading.h"

#include <algorithm>
#include <string>

#include "core/controller/MonetisationLink.h"
#include "core/device/GameUtil.h"
#include "core/windows/UIManager.h"
#include "core/windows/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UI_Loading::OnInit() {
  engine::GameObject& root = gameObject();
  mProgressImage = FindChild<engine::Image>(root, "ProgressBar/Fill");
  mProgressText = FindChild<engine::Text>(root, "ProgressBar/Text");
  mTipsText = FindChild<engine::Text>(root, "TipsText");
  mContactUsButton = FindChild<engine::Button>(root, "ContactUsButton");
  if (mContactUsButton)
    mContactUsButton->onClick().AddListener([] { GameUtil::SendFeedbackMail(); });
  if (auto* debug = FindChild<engine::Button>(root, "DebugBtn"))
    debug->onClick().AddListener([this] { OnDebugTap(); });
  if (mTipsText) mTipsText->SetText("");
}

void UI_Loading::OnShow(const std::any&) {
  mNumInt = 0;
  engine::Engine::Current().tasks().Start(LoadingRun(), this);
}

float UI_Loading::progress() const {
  return mProgressImage ? mProgressImage->fillAmount() : 0.f;
}

void UI_Loading::ShowProgress(float timer) {
  float fraction = timer / loadingMaxTime;
  // The cast cuts off the fraction: 7.4 of 15 seconds shows "49%".
  if (mProgressText) mProgressText->SetText(std::to_string(static_cast<int>(fraction * 100)) + "%");
  if (mProgressImage) mProgressImage->SetFillAmount(fraction);
}

engine::Task UI_Loading::LoadingRun() {
  float timer = 0, speed = 1;
  // 15 / 1 gives a factor of 15, so a 0.02 s frame advances the timer by 0.3 s, or 2% of the bar.
  const float maxSpeed = loadingMaxTime / loadingMinTime;
  ShowProgress(0);
  MonetisationLink& packB = MonetisationLink::Get();
  const engine::Clock& clock = engine::Engine::Current().clock();
  while (timer < loadingMaxTime) {
    co_await engine::EndOfFrame{};
    if (speed != maxSpeed && (packB.HasPackBAnswer() || packB.IsPackB())) {
      speed = maxSpeed;
      if (packB.IsPackB() && mTipsText) mTipsText->SetText("");
    }
    // The cap makes the last step land exactly on 100%.
    timer = std::min(timer + clock.deltaTime() * speed, loadingMaxTime);
    ShowProgress(timer);
  }
  co_await engine::NextFrame{};
  co_await engine::Until{[] { return !MonetisationLink::Get().IsTestPanelShowing(); }};
  // Waits until the test panel has closed, so the answer is not fixed while the panel is showing.
  packB.FreezePackB();
  // This window has no hide animation, so the close finishes inside this call; the line after it
  // uses no members.
  CloseSelf(true);
  UIManager::Instance().OpenWindow("UI_Game_Merge", {}, nullptr, true);
}

void UI_Loading::OnDebugTap() {
  MonetisationLink::Get().UserActed();
  // From the tenth tap on, each further tap asks for the panel again until OnShow resets the
  // count.
  if (++mNumInt >= kDebugTapsToOpenTestPanel) MonetisationLink::Get().OpenTestPanel(false);
}
