#pragma once

#include "core/windows/UIWindowBase.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

// The cash-out rules: one long text in a scrolling box, back at its top at every showing.
class UI_CashOutHelp : public UIWindowBase {
 public:
  static constexpr float kMinContentHeight = 1020.f;

  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnLanguageChange() override;

  engine::Text* mRulesText = nullptr;
  engine::RectTransform* mContent = nullptr;
  engine::ScrollRect* mScroll = nullptr;

 private:
  void ShowRules();
};
