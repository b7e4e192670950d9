#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/platform/InputEvent.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class Clock;
class EventSystem;
class FontLibrary;
class Platform;
class Resources;
class Scene;
class TaskScheduler;
class TweenManager;

struct EngineOptions {
  uint64_t seed = 0x5eed;
  std::vector<std::filesystem::path> asset_roots;  // empty: Resources::DefaultRoots()
  Color clear_color{0.f, 0.f, 0.f, 1.f};
};

// The frame loop and the services every component reaches through Engine::Current(): the
// platform, clock, random source, scene, tasks, tweens, resources, fonts and input routing.
// One engine exists at a time; tests make a fresh one per case.
class Engine {
 public:
  Engine(std::unique_ptr<Platform> platform, const EngineOptions& options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  Platform& platform() { return *platform_; }
  Clock& clock();
  Random& random() { return random_; }
  Scene& scene() { return *scene_; }
  TaskScheduler& tasks() { return *tasks_; }
  TweenManager& tweens() { return *tweens_; }
  Resources& resources() { return *resources_; }
  FontLibrary& fonts() { return *fonts_; }
  EventSystem& eventSystem() { return *event_system_; }

  // One frame: input, Start/Update, tasks, tweens, LateUpdate, end-of-frame tasks, destruction,
  // then drawing (always with a window; headless only when a frame is requested).
  void Tick();
  // Ticks until the platform asks to quit; the quit notification is broadcast first.
  void Run();
  // Draws the current scene into the platform's graphics device now.
  void RenderFrame();
  // Renders the current frame and writes it as a PNG.
  bool SaveScreenshot(const std::filesystem::path& file);
  // Builds the draw list of the current scene without rasterising it.
  const DrawList& BuildDrawList();

  // Called for every application event after the components have been told.
  void SetAppEventListener(std::function<void(const AppEvent&)> listener) {
    app_event_listener_ = std::move(listener);
  }
  // Root canvases, lowest sorting order first.
  std::vector<Canvas*> RootCanvases() const;

 private:
  void FitCanvasesToScreen();
  void HandleAppEvent(const AppEvent& event);

  std::unique_ptr<Platform> platform_;
  Random random_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<TaskScheduler> tasks_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<EventSystem> event_system_;
  Color clear_color_;
  DrawList draw_list_;
  std::vector<InputEvent> events_;
  std::function<void(const AppEvent&)> app_event_listener_;
  bool quit_broadcast_ = false;
};

}  // namespace engine
