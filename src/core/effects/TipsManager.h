#pragma once

#include <string>
#include <vector>

#include "core/controller/LazySingleton.h"
#include "engine/scene/Weak.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

// Short toast texts that pop in, rise and fade, on their own canvas above every window. A tip
// asked for within 0.4 s of the one before replaces that one's text; later tips rise as separate
// toasts. Idle tips are pooled and never destroyed.
class TipsManager : public LazySingleton<TipsManager> {
 public:
  static constexpr const char* kCanvasPath = "Prefabs/UI/TipsCanvas";
  static constexpr const char* kTipPath = "Prefabs/UI/Tip";
  static constexpr const char* kObjectName = "TipsManager";
  static constexpr float kShowY = 159;
  static constexpr float kRiseY = 430;
  static constexpr float kPopSeconds = 0.04f;
  static constexpr float kRiseDelay = 0.4f;  // real time, from the tip's show
  static constexpr float kRiseWait = 0.5f;
  static constexpr float kRiseSeconds = 1;
  static constexpr float kFadeWait = 0.3f;
  static constexpr float kFadeSeconds = 0.3f;

  // Builds the tip canvas at the scene root with its one idle tip (once).
  void InitTips();
  // `duration` has no effect: every tip keeps the same timing. Builds the canvas first when it
  // is missing.
  void ShowTip(const std::string& text, float duration = 1);

  engine::GameObject* canvas() const { return tipsManager.Get(); }
  size_t idleCount() const { return mHideList.size(); }
  size_t waitingCount() const { return mWaiUpList.size(); }

 private:
  engine::CanvasGroup* TakeIdleTip();
  void Show(engine::CanvasGroup& tip, const std::string& text);
  void Rise();

  engine::Weak<engine::GameObject> tipsManager;
  engine::Weak<engine::CanvasGroup> mCG;
  std::vector<engine::Weak<engine::CanvasGroup>> mHideList;
  std::vector<engine::Weak<engine::CanvasGroup>> mWaiUpList;
};
