/*
 * Shows the translated cash-out rules in a scroll box whose content is sized to the text. The text
 * is written at creation and again on a language change; a showing only resets the scroll
 * position.
 */
#include "cashout/UI_CashOutHelp.h"

#include <algorithm>

#include "core/controller/MainController.h"
#include "core/text/LanguageEnum.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

void UI_CashOutHelp::OnInit() {
  engine::GameObject& root = gameObject();
  mRulesText = FindChild<engine::Text>(root, "Panel/View/Mask/Content/Text");
  if (engine::GameObject* content = root.Find("Panel/View/Mask/Content"))
    mContent = &content->transform();
  mScroll = FindChild<engine::ScrollRect>(root, "Panel/View");
  if (auto* close = FindChild<engine::Button>(root, "Panel/CloseBtn"))
    AddClick(*close, [this] { CloseSelf(); });
  ShowRules();
}

void UI_CashOutHelp::OnShow(const std::any&) {
  // Stopped first, as leftover momentum would carry the content away from the top again.
  if (mScroll) mScroll->StopMovement();
  if (mContent) mContent->SetAnchoredPosition({mContent->anchoredPosition().x, 0});
}

void UI_CashOutHelp::OnLanguageChange() {
  ShowRules();
}

// The box scrolls as far as the text reaches, and never less than its own height.
void UI_CashOutHelp::ShowRules() {
  if (!mRulesText) return;
  mRulesText->SetText(MainController::GetText(LanguageEnum::cash_help_rules));
  // Measured after SetText, since the height depends on the words: 800 becomes 1020, while 2400
  // stays 2400.
  const float height = std::max(mRulesText->preferredHeight(), kMinContentHeight);
  if (mContent) mContent->SetSizeWithCurrentAnchors(engine::Axis::kVertical, height);
}
