/*
 * Connects the two buttons of the rating window and records that the player has been asked. The
 * record is made on hiding, not in the button handlers, so it covers both answers alike.
 */
#include "monetisation/UI_Rate.h"

#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "monetisation/ReviewManager.h"

void UI_Rate::OnInit() {
  engine::GameObject& root = gameObject();
  if (auto* cancel = FindChild<engine::Button>(root, "Panel/btnCancel"))
    AddClick(*cancel, [this] { CloseSelf(); });
  if (auto* rate = FindChild<engine::Button>(root, "Panel/btnRate"))
    AddClick(*rate, [this] { Rate(); });
}

void UI_Rate::OnHide() {
  ReviewManager::Instance().SetHasReview(true);
}

void UI_Rate::Rate() {
  ReviewManager::Instance().ReviewAsync();
  CloseSelf();
}
