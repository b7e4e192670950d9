/*
 * Shows toast texts with a pool of canvas groups. ShowTip places a tip in mWaiUpList and schedules
 * Rise; while the tip waits there, further calls rewrite it instead of taking another. Rise
 * removes it from that list, plays the move and fade, and hands it back to mHideList at the end. A
 * tip in use is therefore never in the idle list, and at most one tip waits at a time.
 */
#include "core/effects/TipsManager.h"

#include "core/runtime/LogUtil.h"
#include "core/runtime/ResLoader.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

void TipsManager::InitTips() {
  if (tipsManager) return;
  engine::GameObject* canvas = ResLoader::Instantiate(kCanvasPath);
  if (!canvas) return;
  canvas->SetName(kObjectName);
  tipsManager = canvas;
  engine::GameObject* first = canvas->GetChild(0);
  auto* group = first ? first->GetComponent<engine::CanvasGroup>() : nullptr;
  if (!group) {
    LogUtil::Error("提示模板缺少透明度组件," + std::string(kCanvasPath));
    return;
  }
  mCG = group;
  first->SetActive(false);
  mHideList = {group};
  mWaiUpList.clear();
}

void TipsManager::ShowTip(const std::string& text, float) {
  if (!mCG) InitTips();
  if (!mCG) return;
  engine::CanvasGroup* tip = nullptr;
  if (mWaiUpList.empty()) {
    tip = TakeIdleTip();
    if (!tip) return;
    mWaiUpList.push_back(tip);
    // The delayed call is targeted at the canvas, not the tip: Show kills the tip's tweens on each
    // text replacement and would otherwise cancel the pending rise.
    engine::Engine::Current()
        .tweens()
        .DelayedCall(kRiseDelay, [this] { Rise(); })
        .SetUpdate(true)
        .SetTarget(tipsManager.Get());
  } else {
    tip = mWaiUpList.front().Get();
    if (!tip) return;
  }
  Show(*tip, text);
}

// The first idle tip, or a new copy of the template beside the others.
engine::CanvasGroup* TipsManager::TakeIdleTip() {
  // Entries whose tip has been destroyed are discarded on the way to a live one.
  while (!mHideList.empty()) {
    engine::CanvasGroup* tip = mHideList.front().Get();
    mHideList.erase(mHideList.begin());
    if (tip) return tip;
  }
  engine::GameObject* copy = ResLoader::Instantiate(kTipPath, tipsManager.Get());
  return copy ? copy->GetComponent<engine::CanvasGroup>() : nullptr;
}

void TipsManager::Show(engine::CanvasGroup& tip, const std::string& text) {
  engine::GameObject& object = tip.gameObject();
  if (engine::GameObject* label = object.GetChild(0))
    if (auto* t = label->GetComponent<engine::Text>()) t->SetText(text);
  engine::TweenManager& tweens = engine::Engine::Current().tweens();
  tweens.KillTweensOf(&object);
  tweens.KillTweensOf(&tip);
  object.SetActive(true);
  object.SetAsLastSibling();
  // A pooled tip comes back faded out and at its raised position, so alpha, scale and position are
  // all reset. The zero y scale makes it unfold vertically.
  tip.SetAlpha(1);
  engine::RectTransform& rect = object.transform();
  rect.SetLocalScale({1, 0});
  rect.SetLocalPosition({0, kShowY});
  tweens.Scale(rect, engine::Vec2{1, 1}, kPopSeconds);
}

void TipsManager::Rise() {
  if (mWaiUpList.empty()) return;
  engine::Weak<engine::CanvasGroup> weak = mWaiUpList.front();
  // Taken off the waiting list before the animation, so the next ShowTip starts a separate tip.
  mWaiUpList.erase(mWaiUpList.begin());
  engine::CanvasGroup* tip = weak.Get();
  if (!tip) return;
  engine::TweenManager& tweens = engine::Engine::Current().tweens();
  engine::RectTransform& rect = tip->transform();
  // The steps add up to 0.5 + 1 + 0.3 + 0.3 = 2.1 seconds before the tip is idle again.
  tweens.CreateSequence()
      .AppendInterval(kRiseWait)
      .Append(tweens.MoveLocalY(rect, kRiseY, kRiseSeconds))
      .AppendInterval(kFadeWait)
      .Append(tweens.Fade(*tip, 0, kFadeSeconds))
      .AppendCallback([this, weak] {
        if (!weak) return;
        weak->gameObject().SetActive(false);
        mHideList.push_back(weak);
      })
      .SetTarget(&tip->gameObject());
}
