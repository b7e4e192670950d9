/*
 * Runs the game frame by frame and owns the services that components reach through
 * Engine::Current(). The constructor builds the services in dependency order and the destructor
 * takes them down after clearing the scene. Tick polls the platform, hands application events to
 * the scene and input to the event system, then advances the scene, tasks, tweens and audio before
 * drawing. Drawing goes from the root canvases through a reusable draw list to the graphics
 * device.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/anim/TweenManager.h"
#include "engine/assets/FontLibrary.h"
#include "engine/assets/Resources.h"
#include "engine/async/TaskScheduler.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/Platform.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

Engine* current_engine = nullptr;

// A broken rule of the engine's lifetime that no caller can recover from: said on standard error
// even when the console log is silenced, then the process stops.
[[noreturn]] void StopWithMessage(const char* message) {
  Log::Error("{}", message);
  std::fprintf(stderr, "%s\n", message);
  std::fflush(stderr);
  std::abort();
}

}  // namespace

Engine::Engine(std::unique_ptr<Platform> platform, const EngineOptions& options)
    : platform_(std::move(platform)), random_(options.seed), clear_color_(options.clear_color) {
  if (current_engine)
    StopWithMessage("engine: a second engine was created while one exists (one at a time)");
  // Set before any service is built, so a service or scene object that calls Engine::Current()
  // while being constructed finds this engine, though services built later are still null then.
  current_engine = this;
  scene_ = std::make_unique<Scene>();
  tasks_ = std::make_unique<TaskScheduler>(platform_->clock());
  tweens_ = std::make_unique<TweenManager>();
  resources_ = std::make_unique<Resources>(options.asset_roots.empty() ? Resources::DefaultRoots()
                                                                       : options.asset_roots);
  fonts_ = std::make_unique<FontLibrary>(*resources_);
  event_system_ = std::make_unique<EventSystem>();
}

Engine::~Engine() {
  // Components may reach engine services while they are torn down: clear the scene first.
  scene_->Clear();
  tweens_.reset();
  tasks_.reset();
  event_system_.reset();
  scene_.reset();
  // The font library was built on a reference to the resources, so it goes before them. The
  // platform goes last because the task scheduler was given its clock.
  fonts_.reset();
  resources_.reset();
  platform_.reset();
  current_engine = nullptr;
}

Engine& Engine::Current() {
  if (!current_engine)
    StopWithMessage("engine: Engine::Current() was called while no engine exists");
  return *current_engine;
}

bool Engine::HasCurrent() {
  return current_engine != nullptr;
}

Clock& Engine::clock() {
  return platform_->clock();
}

// Only active roots that carry a Canvas themselves count; canvases deeper in the tree are not
// listed. The stable sort keeps scene order among equal sorting orders: orders 1, 0, 1 come out as
// 0, then the two 1s as they stood.
std::vector<Canvas*> Engine::RootCanvases() const {
  std::vector<Canvas*> canvases;
  for (const auto& root : scene_->roots())
    if (root->activeInHierarchy())
      if (auto* canvas = root->GetComponent<Canvas>()) canvases.push_back(canvas);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return canvases;
}

void Engine::FitCanvasesToScreen() {
  for (Canvas* canvas : RootCanvases())
    canvas->FitToScreen(platform_->screenWidth(), platform_->screenHeight());
}

void Engine::HandleAppEvent(const AppEvent& event) {
  switch (event.kind) {
    case AppEventKind::kFocusGained:
      scene_->BroadcastFocus(true);
      break;
    case AppEventKind::kFocusLost:
      scene_->BroadcastFocus(false);
      break;
    case AppEventKind::kPaused:
      scene_->BroadcastPause(true);
      break;
    case AppEventKind::kResumed:
      scene_->BroadcastPause(false);
      break;
    case AppEventKind::kQuit:
      // Quit can arrive as a polled event and again from Run, so the flag lets the scene hear it
      // only once.
      if (!quit_broadcast_) {
        quit_broadcast_ = true;
        scene_->BroadcastQuit();
      }
      break;
    case AppEventKind::kResized:
      FitCanvasesToScreen();
      break;
  }
  if (app_event_listener_) app_event_listener_(event);
}

void Engine::Tick() {
  Clock& clock = platform_->clock();
  clock.BeginFrame();
  // Sizes are brought up to date before input is routed, so pointer positions are matched against
  // the current layout. A resize event below fits the canvases again.
  FitCanvasesToScreen();

  events_.clear();
  platform_->PollEvents(events_);
  for (const InputEvent& e : events_)
    if (const auto* app = std::get_if<AppEvent>(&e)) HandleAppEvent(*app);
  event_system_->Process(events_, RootCanvases());

  scene_->Update(clock.deltaTime());
  tasks_->ResumeFrame();
  // Tweens receive both times so that each can follow game time or real time; audio below gets
  // real time only.
  tweens_->Update(clock.deltaTime(), clock.unscaledDeltaTime());
  scene_->LateUpdate(clock.deltaTime());
  platform_->audio().Update(clock.unscaledDeltaTime());
  tasks_->ResumeEndOfFrame();
  // Destruction waits until updates and end-of-frame tasks have run, and comes before drawing so
  // that destroyed objects are not in the picture.
  scene_->FlushDestroyed();

  if (!platform_->isHeadless()) RenderFrame();
}

void Engine::Run() {
  while (!platform_->quitRequested()) Tick();
  HandleAppEvent({AppEventKind::kQuit});
  // No further Tick will run, so objects destroyed in answer to the quit broadcast are flushed
  // here.
  scene_->FlushDestroyed();
}

const DrawList& Engine::BuildDrawList() {
  // Drawing can be requested outside Tick, and canvases may have appeared since its earlier fit,
  // so they are fitted again. The returned list is a member that the next call rebuilds.
  FitCanvasesToScreen();
  CanvasRenderer::Build(RootCanvases(), draw_list_);
  return draw_list_;
}

void Engine::RenderFrame() {
  platform_->graphics().Render(BuildDrawList(), clear_color_);
}

bool Engine::SaveScreenshot(const std::filesystem::path& file) {
  // Drawing first gives the device a current picture even when headless, where Tick draws nothing.
  RenderFrame();
  if (!platform_->graphics().SaveScreenshot(file)) {
    Log::Error("screenshot: cannot write {}", file.string());
    return false;
  }
  return true;
}

}  // namespace engine
