/*
 * Closes a view through the UI manager, passing itself as the window.
 */
#include "core/UIView.h"

#include "core/UIManager.h"

void UIView::CloseSelf(bool destroy) {
  UIManager::Instance().CloseWindow(this, nullptr, destroy);
}

void UIView::CloseSelfNow(bool destroy) {
  UIManager::Instance().CloseWindowNow(this, destroy);
}
