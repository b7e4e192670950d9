#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "core/controller/GameStatic.h"
#include "core/controller/TypeName.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Weak.h"

// A scene component reached through Instance(): the first one found in the scene, or a new object
// named after the class carrying a fresh one.
template <class T>
class SceneSingleton : public engine::Component {
 public:
  static T& Instance() {
    std::lock_guard<std::mutex> guard(lock_);
    if (T* existing = std::as_const(instance_).value().Get()) return *existing;
    std::vector<T*> found = FindInScene();
    if (found.size() > 1)
      engine::Log::Warning("[Singleton] {} should never be more than 1 in scene!", TypeName<T>());
    T* chosen = found.empty() ? Create() : found.front();
    instance_ = chosen;
    return *chosen;
  }

 protected:
  // The created holder object survives scene changes; this engine has a single scene, so the
  // flag only documents intent.
  static constexpr bool isGolbal = true;

 private:
  static std::vector<T*> FindInScene() {
    std::vector<T*> found;
    for (const auto& root : engine::Engine::Current().scene().roots())
      for (T* t : root->GetComponentsInChildren<T>(true)) found.push_back(t);
    return found;
  }
  static T* Create() {
    engine::GameObject* holder = engine::Engine::Current().scene().CreateObject(TypeName<T>());
    return holder->AddComponent<T>();
  }

  static inline GameStatic<engine::Weak<T>> instance_;
  // Guards the lookup only; it holds no state of a game.
  static inline std::mutex lock_;
};
