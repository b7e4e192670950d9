/*
 * Runs the life of windows from template to destruction. InitLayers must come first, since a
 * window without a layer parent is destroyed again. OpenWindow reuses a loaded view, takes over a
 * preloaded one or creates a new one, then refuses, queues or stacks and shows it. Closing pops
 * the layer's stack, plays the hide animation and ends in FinishClose, which brings back the
 * window below or opens the next queued popup. Views are held through weak handles, so one
 * destroyed elsewhere reads as null and is loaded anew.
 */
#include "core/windows/UIManager.h"

#include "core/controller/MonetisationLink.h"
#include "core/device/GameUtil.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/ResLoader.h"
#include "core/tables/TableManager.h"
#include "core/tables/records/PreUIConfig_Record.h"
#include "core/windows/AnimUtil.h"
#include "core/windows/WindowClasses.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Platform.h"

void UIManager::InitLayers(engine::RectTransform& canvas) {
  mUiCanvas = &canvas.gameObject();
  float notch = GameUtil::NotchHeight();
  float screen_height = static_cast<float>(engine::Engine::Current().platform().screenHeight());
  // The canvas spans the screen's height: 1920 units on 9:16 screens, more on taller ones.
  float canvas_height = canvas.rect().height;
  for (UILayer layer : kAllLayers) {
    engine::GameObject* parent = canvas.gameObject().CreateChild(LayerName(layer) + "Parent");
    engine::RectTransform& t = parent->transform();
    t.SetLocalScale({1, 1});
    // The layer gives up the notch's share of the height: a 96 px notch on a 1920 px screen sets
    // the lower anchor to 0.05 and leaves 95% of the canvas.
    t.SetAnchorMin({0, notch / screen_height});
    t.SetAnchorMax({1, 1});
    t.SetSizeDelta({0, 0});
    // Moves the shortened layer down by half the notch, 48 units in that example on a 1920-unit
    // canvas, so the free strip lies at the top rather than the bottom.
    t.SetLocalPosition({0, notch * -canvas_height / screen_height * 0.5f});
    mLayerParents[layer] = parent;
  }
}

engine::RectTransform* UIManager::GetLayerParent(UILayer layer) const {
  auto it = mLayerParents.find(layer);
  if (it == mLayerParents.end() || !it->second) return nullptr;
  return &it->second->transform();
}

const WindowClass* UIManager::FindWindowType(const std::string& name) const {
  const WindowClass* type = WindowClasses::Find(name);
  if (!type) LogUtil::Error("未找到类型：" + name);
  return type;
}

UIView* UIManager::Instantiate(const WindowClass& type, bool preload) {
  std::string path = kTemplateFolder + type.name;
  // Only preloading tests for the template first, so a wrong name in the sheet is logged and
  // skipped.
  if (preload && !engine::Engine::Current().resources().HasTemplate(path)) {
    LogUtil::Error("未找到预设：" + path);
    return nullptr;
  }
  engine::GameObject* instance = ResLoader::Instantiate(path);
  if (!instance) return nullptr;
  // A template may already carry its view component with its own layer setting; adding a second
  // one would lose that, so one is added only when none is found.
  UIView* view = type.find(*instance);
  if (!view) view = type.add(*instance);
  // Must precede PlaceInLayer, which names the object after the class name; FinishClose later uses
  // the same name as its map key.
  view->SetClassName(type.name);
  return view;
}

bool UIManager::PlaceInLayer(UIView* view) {
  engine::RectTransform* parent = GetLayerParent(view->Layer());
  if (!parent) {
    LogUtil::Error("将UICanvas脚本挂载到Canvas下");
    engine::GameObject::Destroy(&view->gameObject());
    return false;
  }
  engine::GameObject& object = view->gameObject();
  object.SetParent(&parent->gameObject());
  object.SetName(view->className());
  engine::RectTransform& t = object.transform();
  t.SetLocalScale({1, 1});
  t.SetLocalPosition({0, 0});
  t.SetAnchoredPosition({0, 0});
  t.SetOffsetMin({0, 0});
  t.SetOffsetMax({0, 0});
  return true;
}

UIView* UIManager::CreateWindow(const WindowClass& type, bool preload) {
  UIView* view = Instantiate(type, preload);
  if (!view) return nullptr;
  // A preloaded window is left uninitialised here; OpenWindow runs these two calls when it first
  // takes the window over.
  if (!preload) {
    view->OnInit();
    view->OnLanguageChange();
  }
  return PlaceInLayer(view) ? view : nullptr;
}

void UIManager::PreloadWindow(const std::string& className) {
  const WindowClass* type = FindWindowType(className);
  if (!type) return;
  UIView* view = CreateWindow(*type, true);
  if (!view) return;
  view->gameObject().SetActive(false);
  // Kept apart from mUiViewDic, because a view found there is taken as already initialised.
  mPreUiViewDic[className] = view;
}

void UIManager::PreloadConfiguredWindows() {
  auto rows = TableManager::Instance().GetRows<PreUIConfig_Record>();
  if (!rows) return;
  for (const PreUIConfig_Record* row : *rows) PreloadWindow(row->Name());
}

UIView* UIManager::OpenWindow(const std::string& className, std::any msg,
                              std::function<void()> showCallBack, bool delay) {
  MonetisationLink::Get().UserActed();
  UIView* view = mUiViewDic.count(className) ? mUiViewDic[className].Get() : nullptr;
  if (!view) {
    if (UIView* preloaded =
            mPreUiViewDic.count(className) ? mPreUiViewDic[className].Get() : nullptr) {
      // Removed so that the view has a single entry from now on, the one in mUiViewDic.
      mPreUiViewDic.erase(className);
      view = preloaded;
      view->OnInit();
      view->OnLanguageChange();
    } else if (const WindowClass* type = WindowClasses::Find(className)) {
      view = CreateWindow(*type, false);
    }
    if (!view) {
      LogUtil::Error("加载失败" + className);
      return nullptr;
    }
    // Stored before the refusal and queue checks, so a popup that has to wait stays loaded,
    // inactive, and is reused when its turn comes.
    mUiViewDic[className] = view;
    view->gameObject().SetActive(false);
  }
  if (IsRefusedSingle(view, className)) return nullptr;
  MonetisationLink::Get().ReportPageShown(className);
  if (ShouldQueue(view, delay)) {
    mDelayUIs.push_back({className, std::move(showCallBack), std::move(msg)});
    return nullptr;
  }
  auto& stack = Stack(view->Layer());
  // The covered window is only deactivated and gets no OnHide; it hears OnReshow when the window
  // above it closes.
  if (!stack.empty())
    if (UIView* top = stack.back().Get()) top->gameObject().SetActive(false);
  // Pushed before Show, so a window that closes itself from within OnShow finds itself on top of
  // the stack.
  stack.emplace_back(view);
  Show(view, msg, std::move(showCallBack));
  return view;
}

// A single window is refused while it is at the front of its layer or already waiting in the
// queue; lower down in the stack it does not count.
bool UIManager::IsRefusedSingle(UIView* view, const std::string& className) const {
  if (!view->IsSingle()) return false;
  auto it = mCurLayers.find(view->Layer());
  if (it != mCurLayers.end() && !it->second.empty() && it->second.back().Get() == view) return true;
  for (const auto& request : mDelayUIs)
    if (request.type == className) return true;
  return false;
}

bool UIManager::ShouldQueue(UIView* view, bool delay) const {
  if (!delay || view->Layer() != UILayer::PopupLayer) return false;
  // A non-empty queue makes later requests wait too, which keeps popups in the order they were
  // asked for.
  if (!mDelayUIs.empty()) return true;
  for (const auto& [name, weak] : mUiViewDic)
    if (UIView* other = weak.Get())
      if (other->Layer() == UILayer::PopupLayer && other->gameObject().activeInHierarchy())
        return true;
  return false;
}

void UIManager::Show(UIView* view, const std::any& msg, std::function<void()> showCallBack) {
  view->gameObject().SetActive(true);
  view->OnShow(msg);
  view->PlayShowAnim([showCallBack = std::move(showCallBack)] {
    if (showCallBack) showCallBack();
  });
}

void UIManager::CloseWindow(const std::string& className, std::function<void()> hideCallBack) {
  if (UIView* window = GetLoadedWindow(className))
    CloseWindow(window, std::move(hideCallBack), false);
}

void UIManager::CloseWindow(UIView* window, std::function<void()> hideCallBack, bool destroy) {
  if (!window) return;
  ReportClosing();
  auto& stack = Stack(window->Layer());
  // Popped before the animation starts, so a window opened meanwhile on this layer does not treat
  // the closing one as the window beneath it.
  if (!stack.empty()) stack.pop_back();
  // The window may be destroyed before its animation ends; the weak handle then reads null and the
  // rest of the close, including the callback, is dropped.
  engine::Weak<UIView> weak(window);
  window->PlayHideAnim([this, weak, hideCallBack = std::move(hideCallBack), destroy]() mutable {
    if (UIView* w = weak.Get()) FinishClose(w, std::move(hideCallBack), destroy, true);
  });
}

void UIManager::CloseWindowNow(UIView* window, bool destroy) {
  if (!window) return;
  ReportClosing();
  auto& stack = Stack(window->Layer());
  if (!stack.empty()) stack.pop_back();
  FinishClose(window, nullptr, destroy, false);
}

void UIManager::ReportClosing() {
  MonetisationLink& monetisation = MonetisationLink::Get();
  monetisation.UserActed();
  monetisation.WindowClosing();
}

// The hide callback is a copy: the animation that called this may be gone once it has run.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void UIManager::FinishClose(UIView* window, std::function<void()> hideCallBack, bool destroy,
                            bool withAnimation) {
  // The name, the layer and a weak handle are taken now because the callback or the next window's
  // code may destroy this one.
  engine::Weak<UIView> weak(window);
  std::string name = window->className();
  UILayer layer = window->Layer();
  if (withAnimation) LogUtil::Info("close window " + name);
  // Runs before the stack is examined: if the callback opens a window on this layer, the stack is
  // no longer empty and the queued popups keep waiting.
  if (hideCallBack) hideCallBack();
  bool stays_active = false;
  auto& stack = Stack(layer);
  if (stack.empty()) {
    if (layer == UILayer::PopupLayer && !mDelayUIs.empty()) {
      UIOpenRequest next = std::move(mDelayUIs.front());
      // The request leaves the queue before it is opened; otherwise IsRefusedSingle would find it
      // there and refuse a single window.
      mDelayUIs.pop_front();
      // The queued successor is this same window: it is shown again and never hidden.
      bool successor_is_self = next.type == name;
      // Opened without the delay flag, since the closing popup is still active and ShouldQueue
      // would send the request back to the queue.
      OpenWindow(next.type, std::move(next.msg), std::move(next.showCallBack), false);
      if (successor_is_self) return;
    }
  } else if (UIView* top = stack.back().Get()) {
    top->gameObject().SetActive(true);
    top->OnReshow();
    // The same view can be stacked twice when it is not single. Closing the upper entry then
    // replays the pop-in and keeps the object active.
    if (top->className() == name) {
      AnimUtil::PlayWindowShow(top->transform(), nullptr);
      stays_active = true;
    }
  }
  UIView* closing = weak.Get();
  if (!closing) return;
  if (withAnimation) LogUtil::Info("window closed " + name);
  // Comes after the successor's OnShow or OnReshow, so state shared between two windows is touched
  // by the new one first.
  closing->OnHide();
  if (stays_active) return;
  closing->gameObject().SetActive(false);
  // Without the destroy flag the view stays in mUiViewDic, and its next opening skips OnInit.
  if (destroy) {
    mUiViewDic.erase(name);
    engine::GameObject::Destroy(&closing->gameObject());
  }
}

UIView* UIManager::GetLoadedWindow(const std::string& className) {
  auto it = mUiViewDic.find(className);
  UIView* view = it == mUiViewDic.end() ? nullptr : it->second.Get();
  if (!view) LogUtil::Error("输入错误没有找到" + className);
  return view;
}

bool UIManager::HasActiveWindow(UILayer layer) const {
  engine::RectTransform* parent = GetLayerParent(layer);
  if (!parent) return false;
  // Judges by active children, so a window still playing its hide animation counts as active.
  for (const auto& child : parent->gameObject().children())
    if (child->activeSelf() && child->GetComponent<UIView>()) return true;
  return false;
}

// Forgets the handles but destroys no object. InitLayers has to run again before a window can be
// placed.
void UIManager::ClearAll() {
  mUiViewDic.clear();
  mCurLayers.clear();
  mPreUiViewDic.clear();
  mLayerParents.clear();
}

std::map<UILayer, std::vector<UIView*>> UIManager::LayerStacks() const {
  std::map<UILayer, std::vector<UIView*>> out;
  for (const auto& [layer, stack] : mCurLayers)
    for (const auto& weak : stack)
      if (UIView* view = weak.Get()) out[layer].push_back(view);
  return out;
}
