/*
 * Both calls pass the window to UIManager, which does the closing.
 */
#include "core/windows/UIView.h"

#include "core/windows/UIManager.h"

void UIView::CloseSelf(bool destroy) {
  UIManager::Instance().CloseWindow(this, nullptr, destroy);
}

void UIView::CloseSelfNow(bool destroy) {
  UIManager::Instance().CloseWindowNow(this, destroy);
}
