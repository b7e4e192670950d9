/*
 * Hands the window's root and the callback to AnimUtil's shared popup animations.
 */
#include "core/windows/UIWindowBase.h"

#include "core/windows/AnimUtil.h"

void UIWindowBase::PlayShowAnim(std::function<void()> cb) {
  AnimUtil::PlayWindowShow(transform(), std::move(cb));
}

void UIWindowBase::PlayHideAnim(std::function<void()> cb) {
  AnimUtil::PlayWindowHide(transform(), std::move(cb));
}
