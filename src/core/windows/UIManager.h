#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/controller/LazySingleton.h"
#include "core/controller/TypeName.h"
#include "core/windows/UILayer.h"
#include "core/windows/UIOpenRequest.h"
#include "core/windows/UIView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"

struct WindowClass;

// The only place that creates, shows, hides and destroys windows. Each window sits under the
// parent of its layer; every layer keeps a stack of shown windows (top = front); popups opened
// with the delay flag wait in a queue while another popup shows. A closed window stays loaded
// (inactive) and is reused until it is closed with the destroy flag.
class UIManager : public LazySingleton<UIManager> {
 public:
  static constexpr const char* kTemplateFolder = "Prefabs/UIPanelPrefabs/";

  void InitLayers(engine::RectTransform& canvas);
  engine::RectTransform* GetLayerParent(UILayer layer) const;

  template <class T>
  T* OpenWindow(std::any msg = {}, std::function<void()> showCallBack = nullptr,
                bool delay = false) {
    return dynamic_cast<T*>(
        OpenWindow(TypeName<T>(), std::move(msg), std::move(showCallBack), delay));
  }
  UIView* OpenWindow(const std::string& className, std::any msg, std::function<void()> showCallBack,
                     bool delay);

  template <class T>
  void CloseWindow(std::function<void()> hideCallBack = nullptr) {
    CloseWindow(TypeName<T>(), std::move(hideCallBack));
  }
  void CloseWindow(const std::string& className, std::function<void()> hideCallBack = nullptr);
  void CloseWindow(UIView* window, std::function<void()> hideCallBack, bool destroy);
  void CloseWindowNow(UIView* window, bool destroy);

  UIView* GetLoadedWindow(const std::string& className);
  bool HasActiveWindow(UILayer layer) const;
  template <class T>
  void PreloadWindow() {
    PreloadWindow(TypeName<T>());
  }
  void PreloadWindow(const std::string& className);
  // Preloads the window named by each row of the window preloading sheet, in sheet order.
  void PreloadConfiguredWindows();
  const WindowClass* FindWindowType(const std::string& name) const;
  void ClearAll();

  engine::GameObject* UiCanvas() const { return mUiCanvas.Get(); }
  // Shown windows per layer, bottom first, and the queued opens (for tools and tests).
  std::map<UILayer, std::vector<UIView*>> LayerStacks() const;
  const std::deque<UIOpenRequest>& DelayedOpens() const { return mDelayUIs; }
  bool IsLoaded(const std::string& className) const { return mUiViewDic.count(className) > 0; }

 private:
  UIView* CreateWindow(const WindowClass& type, bool preload);
  UIView* Instantiate(const WindowClass& type, bool preload);
  bool PlaceInLayer(UIView* view);
  bool IsRefusedSingle(UIView* view, const std::string& className) const;
  bool ShouldQueue(UIView* view, bool delay) const;
  void Show(UIView* view, const std::any& msg, std::function<void()> showCallBack);
  // Statistics hear of the player's action and the banner hides.
  void ReportClosing();
  void FinishClose(UIView* window, std::function<void()> hideCallBack, bool destroy,
                   bool withAnimation);
  std::vector<engine::Weak<UIView>>& Stack(UILayer layer) { return mCurLayers[layer]; }

  engine::Weak<engine::GameObject> mUiCanvas;
  std::map<UILayer, engine::Weak<engine::GameObject>> mLayerParents;
  std::map<UILayer, std::vector<engine::Weak<UIView>>> mCurLayers;
  std::map<std::string, engine::Weak<UIView>> mUiViewDic;
  std::map<std::string, engine::Weak<UIView>> mPreUiViewDic;
  std::deque<UIOpenRequest> mDelayUIs;
};
