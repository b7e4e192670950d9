/*
 * Plays the opening and closing animations of windows and counts numbers up or down in text
 * elements. Both window animations expect the background, the panel and the mask as the first
 * three children, in that order, and keep the mask active until the sequence completes. The
 * counters share a map from text element to running tween, so a new count on an element replaces
 * the one before it. Completion and update callbacks hold weak references, because objects can be
 * destroyed while a tween runs.
 */
#include "core/windows/AnimUtil.h"

#include "core/controller/MainController.h"
#include "core/runtime/LogUtil.h"
#include "core/save/SaveManager.h"
#include "core/text/LanguageEnum.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/AutoFitBg.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

template <class T>
T& Ensure(engine::GameObject& object) {
  // Reuses an existing component, so showing and hiding a window repeatedly doesn't pile up
  // duplicates.
  T* existing = object.GetComponent<T>();
  return existing ? *existing : *object.AddComponent<T>();
}

bool HasWindowStructure(engine::RectTransform& window) {
  if (window.gameObject().childCount() >= 3) return true;
  LogUtil::Error("结构不对!不能使用此动画");
  return false;
}

}  // namespace

void AnimUtil::PlayWindowShow(engine::RectTransform& window, std::function<void()> cb) {
  // With too few children nothing is played and cb is not called.
  if (!HasWindowStructure(window)) return;
  engine::GameObject& root = window.gameObject();
  engine::GameObject& background = *root.GetChild(0);
  engine::GameObject& panel = *root.GetChild(1);
  engine::Weak<engine::GameObject> mask(root.GetChild(2));
  Ensure<AutoFitBg>(background);
  auto& background_group = Ensure<engine::CanvasGroup>(background);
  auto& panel_group = Ensure<engine::CanvasGroup>(panel);
  engine::TweenManager& tweens = engine::Tweens();

  background_group.SetAlpha(0);
  // Runs beside the sequence, not in it, so the background is fully visible after 0.1 s while the
  // panel is still growing.
  tweens.Fade(background_group, 1, 0.1f);
  panel_group.SetAlpha(0);
  panel.transform().SetLocalScale({0.5f, 0.5f});
  mask->SetActive(true);
  // The panel grows from 0.5 to 1.2 in 0.2 s and settles at 1.0 in another 0.05 s. Its fade is
  // inserted at 0, so it runs along with the growth and the whole sequence takes 0.25 s.
  tweens.CreateSequence()
      .SetTarget(&root)
      .Append(tweens.Scale(panel.transform(), 1.2f, 0.2f))
      .Append(tweens.Scale(panel.transform(), 1.0f, 0.05f))
      .Insert(0, tweens.Fade(panel_group, 1, 0.2f))
      .OnComplete([mask, cb = std::move(cb)] {
        if (mask) mask->SetActive(false);
        if (cb) cb();
      });
}

void AnimUtil::PlayWindowHide(engine::RectTransform& window, std::function<void()> cb) {
  if (!HasWindowStructure(window)) return;
  engine::GameObject& root = window.gameObject();
  engine::GameObject& background = *root.GetChild(0);
  engine::GameObject& panel = *root.GetChild(1);
  engine::Weak<engine::GameObject> mask(root.GetChild(2));
  auto& background_group = Ensure<engine::CanvasGroup>(background);
  auto& panel_group = Ensure<engine::CanvasGroup>(panel);
  engine::TweenManager& tweens = engine::Tweens();

  background_group.SetAlpha(1);
  tweens.Fade(background_group, 0, 0.1f);
  panel.transform().SetLocalScale({1, 1});
  panel_group.SetAlpha(1);
  mask->SetActive(true);
  // Mirrors the opening: a 0.05 s swell to 1.2, then a 0.2 s shrink to 0.5. The fade starts at
  // 0.05 s, so it coincides with the shrink and both end at 0.25 s.
  tweens.CreateSequence()
      .SetTarget(&root)
      .Append(tweens.Scale(panel.transform(), 1.2f, 0.05f))
      .Append(tweens.Scale(panel.transform(), 0.5f, 0.2f))
      .Insert(0.05f, tweens.Fade(panel_group, 0, 0.2f))
      .OnComplete([mask, cb = std::move(cb)] {
        // cb runs while the mask is still active. It may destroy the window, which is why the mask
        // is tested only afterwards.
        if (cb) cb();
        if (mask) mask->SetActive(false);
      });
}

// For an amount of 1234, Gold gives "1,234" and a type without its own case gives "1234"; Cash and
// Amazon go through the currency pattern.
std::string AnimUtil::FormatRewardAmount(RewardType type, int amount) {
  switch (type) {
    case RewardType::Gold:
      return MoneyFormat::FormatThousands(amount);
    case RewardType::Cash:
      return MoneyFormat::FormatCash(amount);
    case RewardType::Amazon:
      return MoneyFormat::FormatAmazon(amount);
    default:
      return std::to_string(amount);
  }
}

void AnimUtil::AnimateBalanceText(engine::Text& text, RewardType type, int startAmount) {
  // The end value is read here once, so the new balance has to be saved before the call. A change
  // made during the count isn't picked up.
  int end = SaveManager::Instance().GetBalance(type);
  AnimateCounter(text, startAmount, end, [type](int n) { return FormatRewardAmount(type, n); });
}

void AnimUtil::AnimateScoreText(engine::Text& text, int start, int end) {
  AnimateCounter(text, start, end, [](int n) {
    return MainController::GetText(LanguageEnum::score_with_num, {std::to_string(n)});
  });
}

void AnimUtil::AnimateCounter(engine::Text& text, int start, int end,
                              std::function<std::string(int)> format) {
  // Serves only as a map key and is never dereferenced, so it may outlive the element.
  const engine::Text* key = &text;
  if (auto running = mAnim->find(key); running != mAnim->end()) {
    engine::Tween old = running->second.tween;
    // The tween is copied out and its entry erased before Kill, so the OnKill handler finds
    // nothing to remove and can't invalidate the iterator in use here.
    mAnim->erase(running);
    old.Kill();
  }
  // The id tells apart counters that ran on the same element, so a late OnKill from an older one
  // leaves the newer entry in place.
  int id = next_counter_id_.value()++;
  engine::Weak<engine::Text> target(&text);
  // Counts linearly over 0.3 s. Each step is rounded to the nearest whole number before
  // formatting, so no fractions are shown.
  engine::Tween counter = engine::Tweens()
                              .Float(static_cast<float>(start), static_cast<float>(end), 0.3f,
                                     [target, format = std::move(format)](float v) {
                                       if (engine::Text* t = target.Get())
                                         t->SetText(format(static_cast<int>(std::lround(v))));
                                     })
                              .SetEase(engine::Ease::kLinear)
                              .SetTarget(&text)
                              .OnKill([key, id] {
                                auto it = mAnim->find(key);
                                if (it != mAnim->end() && it->second.id == id) mAnim->erase(it);
                              });
  (*mAnim)[key] = Counter{counter, id};
}
