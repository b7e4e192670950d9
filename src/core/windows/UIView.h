#pragma once

#include <any>
#include <functional>
#include <string>

#include "core/windows/UILayer.h"
#include "engine/scene/Component.h"

// The base of every window: a component on the root of a window template, created, shown, hidden
// and destroyed only by the window manager. `msg` is whatever the open call passed (a boxed int, a
// bool, a parameter record, or nothing).
class UIView : public engine::Component {
 public:
  // Set by the window's template; popup layer when the template leaves it.
  UILayer mLayer = UILayer::PopupLayer;

  virtual UILayer Layer() const { return mLayer; }
  virtual bool IsSingle() const { return false; }
  virtual void OnInit() {}
  virtual void OnShow(const std::any& /*msg*/) {}
  virtual void OnHide() {}
  // The callbacks are taken by value: an animating window keeps them until its animation ends.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  virtual void PlayShowAnim(std::function<void()> cb) {
    if (cb) cb();
  }
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  virtual void PlayHideAnim(std::function<void()> cb) {
    if (cb) cb();
  }
  virtual void OnLanguageChange() {}
  virtual void OnReshow() {}

  void CloseSelf(bool destroy = false);
  void CloseSelfNow(bool destroy = false);

  // The window's class name, which is also its object's name and template name.
  const std::string& className() const { return class_name_; }
  void SetClassName(std::string name) { class_name_ = std::move(name); }

 private:
  std::string class_name_;
};
