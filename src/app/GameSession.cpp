/*
 * Boots one game process and drives it frame by frame for tools and tests. Start builds the
 * platform, engine, store, services and window classes in a fixed order, then runs the scene's
 * start-up at once. The input methods inject events into the headless platform and tick the
 * engine, so their effect can be read as soon as they return; the JSON methods only read the
 * current state. Positions passed to Pointer and Swipe are in canvas units and become pixels just
 * before injection. Shutdown goes through Quit, which runs at most once, and the destructor then
 * takes the parts down.
 */
#include "app/GameSession.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/FacebookLoginHook.h"
#include "app/RecordedOptions.h"
#include "cashout/CashOutWindows.h"
#include "cashout/PaypalIconAnim.h"
#include "core/controller/GameConst.h"
#include "core/controller/GameSettings.h"
#include "core/controller/MainController.h"
#include "core/controller/SharedInstances.h"
#include "core/save/GameData.h"
#include "core/save/PrefsUtil.h"
#include "core/text/LanguageComponentReaders.h"
#include "core/text/LocaleTag.h"
#include "core/windows/CoreWindows.h"
#include "core/windows/MySelector.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowClasses.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "engine/base/VirtualClock.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/platform/ReplayPlatform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "merge/ChipGrid.h"
#include "merge/ChipItem.h"
#include "merge/GameController.h"
#include "merge/MergeWindows.h"
#include "merge/UI_Game_Merge.h"
#include "monetisation/AdManager.h"
#include "monetisation/GameMonetisation.h"
#include "monetisation/GameSet.h"
#include "monetisation/MonetisationWindows.h"
#include "monetisation/PackBManager.h"
#include "rewards/RewardsWindows.h"
#include "sdk/AndroidBridge.h"
#include "sdk/SdkServices.h"

namespace {

using nlohmann::json;

constexpr const char* kGameWindow = "UI_Game_Merge";
// Game time the board swipe waits for a move in play to end (at 60 frames a second).
constexpr int kSwipeWaitSeconds = 30;
// 30 * 60 = 1800 frames at most.
constexpr int kSwipeWaitFrames = kSwipeWaitSeconds * 60;
constexpr int kSwipeFrames = 6;

// Null when the window is not loaded or is of another class; callers treat both as "the chip game
// is not open".
UI_Game_Merge* GameWindow() {
  UIManager& ui = UIManager::Instance();
  if (!ui.IsLoaded(kGameWindow)) return nullptr;
  return dynamic_cast<UI_Game_Merge*>(ui.GetLoadedWindow(kGameWindow));
}

// "pt-BR" -> ("pt", "BR"); "fil" -> ("fil", ""); "zh-Hant-TW" -> ("zh-Hant", "TW");
// "hi_IN.UTF-8" -> ("hi", "IN").
std::pair<std::string, std::string> SplitLocale(const std::string& code) {
  LocaleTag tag = LocaleTag::Parse(code);
  std::string language = tag.script.empty() ? tag.language : tag.language + "-" + tag.script;
  return {language, tag.region};
}

constexpr const char* kStoreFile = "prefs.sqlite";

// `headless` is set to a pointer into the returned platform, which owns it, even when a
// ReplayPlatform is wrapped around it. For a windowed game it is left as it was.
std::unique_ptr<engine::Platform> MakeDevicePlatform(const GameOptions& options,
                                                     engine::HeadlessPlatform*& headless) {
  auto [language, locale_region] = SplitLocale(options.language);
  // An explicit country wins over the region in the language tag: "pt-BR" with country "US" gives
  // language "pt" and region "US".
  std::string region = options.country.empty() ? locale_region : options.country;
  if (options.headless) {
    engine::HeadlessPlatformOptions h;
    h.width = options.width;
    h.height = options.height;
    h.start = options.now.value_or(engine::DateTime::SystemNow());
    // An empty language or region is not assigned, so the defaults of HeadlessPlatformOptions stay
    // in force.
    if (!language.empty()) h.language = language;
    if (!region.empty()) h.region = region;
    auto platform = std::make_unique<engine::HeadlessPlatform>(std::move(h));
    headless = platform.get();
    if (options.replay)
      return std::make_unique<engine::ReplayPlatform>(std::move(platform), *options.replay);
    return platform;
  }
  engine::SdlPlatformOptions w;
  w.title = "Chip Merge";
  w.window_width = options.width;
  w.window_height = options.height;
  w.language = language;
  w.region = region;
  return engine::SdlPlatform::Create(w);
}

// The device's platform, recording every frame when asked to.
std::unique_ptr<engine::Platform> MakePlatform(const GameOptions& options,
                                               engine::HeadlessPlatform*& headless) {
  std::unique_ptr<engine::Platform> platform = MakeDevicePlatform(options, headless);
  if (!platform || options.record_file.empty()) return platform;
  std::error_code ec;
  // Must be asked before Boot opens the store, because the file could exist afterwards in every
  // case. The error_code form does not throw; a failed check counts as a new store.
  bool fresh_store = !std::filesystem::exists(options.data_dir / kStoreFile, ec);
  if (!fresh_store)
    engine::Log::Warning("recording: the store in {} is not new; a replay starts on a new one",
                         options.data_dir.string());
  // What the device reported, so that a replay on another machine starts in the same locale.
  GameOptions recorded = options;
  if (recorded.language.empty()) recorded.language = platform->systemLanguage();
  if (recorded.country.empty()) recorded.country = platform->systemRegion();
  auto recording = engine::RecordingPlatform::Create(
      std::move(platform), options.record_file, RecordedOptions::ToJson(recorded, fresh_store));
  // The device platform was moved into Create, so after a failure nothing here keeps it alive and
  // the raw pointer must not be used again.
  if (!recording) headless = nullptr;
  return recording;
}

// A node's path as tools name it: from the window (or layer parent) down; nodes outside the
// user-interface canvas (the ad network's, the tips') from their root.
std::string ToolPath(const engine::GameObject* node) {
  // Cuts the root's name and then a layer parent's name. "Canvas/TopLayerParent/Shop/Buy" becomes
  // "Shop/Buy", while "Canvas/TopLayerParent" keeps "TopLayerParent", as nothing would be left
  // after it. FindNode accepts these shortened paths.
  std::string full = node->Path();
  const engine::GameObject* canvas = UIManager::Instance().UiCanvas();
  if (!canvas || (node != canvas && !node->IsDescendantOf(canvas))) return full;
  size_t first = full.find('/');
  if (first == std::string::npos) return full;
  std::string rest = full.substr(first + 1);
  size_t second = rest.find('/');
  std::string head = rest.substr(0, second);
  // "LayerParent" itself has 11 characters, so a name needs something in front of it to count.
  bool is_layer_parent = head.size() > 11 && head.ends_with("LayerParent");
  if (is_layer_parent && second != std::string::npos) return rest.substr(second + 1);
  return rest;
}

// Multiplies the node's own graphic alpha (1 without a graphic) by that of each enabled group from
// the node upwards. A graphic at 0.5 inside a group at 0.5 gives 0.25.
float EffectiveAlpha(const engine::GameObject& node) {
  float alpha = 1.f;
  if (auto* graphic = node.GetComponent<engine::Graphic>()) alpha = graphic->alpha();
  for (const engine::GameObject* o = &node; o; o = o->parent()) {
    if (auto* group = o->GetComponent<engine::CanvasGroup>(); group && group->enabled()) {
      alpha *= group->alpha();
      // Stops after the multiplication: the group's own alpha still counts, only those above it
      // are left out.
      if (group->ignoreParentGroups()) break;
    }
  }
  return alpha;
}

}  // namespace

// When Boot fails, the half-built session is destroyed here, so the destructor has to cope with an
// engine that was never made.
std::unique_ptr<GameSession> GameSession::Start(const GameOptions& options) {
  std::unique_ptr<GameSession> session(new GameSession());
  if (!session->Boot(options)) return nullptr;
  return session;
}

// The order of the steps matters: the log comes first so that later failures are written to it,
// the platform before the engine that owns it, and the store, services and registrations before
// the scene, whose start-up uses them.
bool GameSession::Boot(const GameOptions& options) {
  options_ = options;
  if (options_.data_dir.empty()) options_.data_dir = GameOptions::DefaultDataDir();
  std::error_code ec;
  std::filesystem::create_directories(options_.data_dir, ec);
  log_file_.open(options_.data_dir / "chipmerge.log", std::ios::app);
  // The sink captures `this`, so it has to be removed before the session is gone; the destructor
  // does that. It is added before the first return, so a failed Boot has one to remove as well.
  log_sink_ = engine::Log::AddSink([this](const engine::LogLine& line) {
    if (log_file_) log_file_ << line.text << '\n';
  });
  // Overrides are in place before the engine and the scene exist, so whatever reads a setting
  // during start-up sees the new value.
  for (const auto& [name, value] : options_.settings)
    GameSettings::Instance().Override(name, value);

  if (!GameOptions::IsValidResolution(options_.width, options_.height)) {
    engine::Log::Error("chip merge: {}x{} is no resolution; each side must be {} to {}",
                       options_.width, options_.height, GameOptions::kMinSide,
                       GameOptions::kMaxSide);
    return false;
  }
  // Chosen before the platform is made, so that a recording can keep them.
  if (!options_.seed) options_.seed = engine::Random::EntropySeed();
  if (!options_.now) options_.now = engine::DateTime::SystemNow();
  std::unique_ptr<engine::Platform> platform = MakePlatform(options_, headless_platform_);
  if (!platform) return false;
  engine::EngineOptions engine_options;
  engine_options.seed = *options_.seed;
  engine_options.asset_roots = options_.extra_asset_roots;
  for (const auto& root : engine::Resources::DefaultRoots())
    engine_options.asset_roots.push_back(root);
  // From here on the engine owns the platform, and headless_platform_ is valid only as long as
  // engine_ lives.
  engine_ = std::make_unique<engine::Engine>(std::move(platform), engine_options);

  auto store = engine::KeyValueStore::Open(options_.data_dir / kStoreFile);
  // The engine already exists at this point, so after this failure the destructor still runs the
  // quit path.
  if (!store) {
    engine::Log::Error("chip merge: cannot open the local store in {}", options_.data_dir.string());
    return false;
  }
  PrefsUtil::AttachStore(std::move(store));
  SdkServices::Install(std::make_unique<SdkServices>(options_.sdk, options_.data_dir));
  ConfigureDevice(options_);
  CoreWindows::Register();
  MonetisationWindows::Register();
  MergeWindows::Register();
  RewardsWindows::Register();
  CashOutWindows::Register();
  GameMonetisation::Install();
  FacebookLoginHook::Install();
  // Template readers have to be registered before the scene starts, since start-up may open
  // windows built from templates that need them.
  WindowClasses::RegisterTemplateReaders(engine_->resources().components());
  RegisterLanguageComponents(engine_->resources().components());
  MySelector::RegisterTemplateReader(engine_->resources().components());
  PaypalIconAnim::RegisterTemplateReader(engine_->resources().components());
  BuildStartScene();
  // Start-up runs now, not in the first frame, so that the windows and the player record are
  // there for whoever looks before any frame ran (the driver's first "state"). The canvas is
  // fitted to the screen first, as a frame would.
  engine::Platform& screen = engine_->platform();
  for (engine::Canvas* canvas : engine_->RootCanvases())
    canvas->FitToScreen(screen.screenWidth(), screen.screenHeight());
  engine_->scene().StartPending();
  return true;
}

// The language keeps the full option, such as "pt-BR", while the platform was given only "pt". The
// country is read from the platform because MakeDevicePlatform has already settled it from the
// country option or the tag's region.
void GameSession::ConfigureDevice(const GameOptions& options) {
  AndroidBridge::Device device;
  device.androidVersion = options.android_version;
  device.hasNotch = options.notch;
  engine::Platform& platform = engine_->platform();
  device.localeLanguage = options.language.empty() ? platform.systemLanguage() : options.language;
  device.localeCountry = platform.systemRegion();
  AndroidBridge::Instance().Configure(device);
}

// The scene starts as a single object holding both the canvas and the controller. Nothing runs
// here; Boot calls StartPending after fitting the canvas to the screen.
void GameSession::BuildStartScene() {
  engine::GameObject* canvas = engine_->scene().CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<MainController>();
}

// Quit runs while engine and services are both still there. The services go next, then the engine
// with its scene, and only then the shared instances that scene objects may still use while being
// destroyed. The log sink goes last so that messages from the teardown reach the log file.
GameSession::~GameSession() {
  if (engine_ && !quit_) Quit();
  SdkServices::Install(nullptr);
  engine_.reset();
  SharedInstances::ResetAll();
  engine::Log::RemoveSink(log_sink_);
}

// Returns when the engine's loop ends. That loop has then done the quitting, so setting quit_
// keeps the destructor from starting it again.
void GameSession::RunWindowed() {
  engine_->Run();
  quit_ = true;
}

void GameSession::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Tick();
}

// Rounds up to whole frames and returns how many ran. Seconds outside the range are refused with 0
// frames, while a frame count above kMaxFrames is cut down to it.
int GameSession::Advance(double seconds) {
  // Written as a negated range so that NaN, for which both comparisons are false, is refused too.
  if (!(seconds >= 0 && seconds <= kMaxAdvanceSeconds)) {
    engine::Log::Error("game session: cannot advance by {} seconds", seconds);
    return 0;
  }
  float step = headless() ? Headless().virtualClock().step() : engine::VirtualClock::kDefaultStep;
  // The small subtraction absorbs float error in the step. With a step of 0.02f, 0.1 seconds
  // divides to about 5.0000001, which ceil alone would turn into 6 frames instead of 5.
  double frames = std::ceil(seconds / step - 1e-6);
  int count = static_cast<int>(std::clamp(frames, 0.0, static_cast<double>(kMaxFrames)));
  Frames(count);
  return count;
}

// The replay is tested first because it wraps a headless platform, whose own clock would otherwise
// be set instead of the replay's. With neither platform the call changes nothing.
void GameSession::SetLocalTime(const engine::DateTime& now) {
  if (auto* replay = dynamic_cast<engine::ReplayPlatform*>(&engine_->platform()))
    replay->replayClock().SetNow(now);
  else if (headless())
    Headless().virtualClock().SetNow(now);
}

// Tries the path from the canvas, then from each layer parent, then from the scene's roots; the
// first match wins. "Shop/Buy" is therefore found without naming its layer, and nodes outside the
// canvas by their full path.
engine::GameObject* GameSession::FindNode(const std::string& path) const {
  engine::GameObject* canvas = UIManager::Instance().UiCanvas();
  if (!canvas || path.empty()) return engine_->scene().Find(path);
  // A path starts with a layer parent's name, or with a window's (a child of a layer parent).
  if (engine::GameObject* node = canvas->Find(path)) return node;
  for (const auto& layer : canvas->children())
    if (engine::GameObject* node = layer->Find(path)) return node;
  return engine_->scene().Find(path);
}

// Averages the four corners after projecting them, so the result is the centre for a rotated node
// as well. It goes through the first root canvas; without one the result is a default Vec2.
engine::Vec2 GameSession::NodeCentrePixel(engine::GameObject& node) const {
  auto canvases = engine_->RootCanvases();
  if (canvases.empty()) return {};
  auto corners = node.transform().GetWorldCorners();
  engine::Vec2 sum;
  for (const auto& c : corners) sum += canvases.front()->WorldToScreen(c);
  return sum / 4.f;
}

// With the fallback scale of 0.5, canvas point (100, 40) becomes pixel (50, 20). PixelToCanvas is
// the exact inverse and has to keep the same fallback.
engine::Vec2 GameSession::CanvasToPixel(engine::Vec2 p) const {
  auto canvases = engine_->RootCanvases();
  float scale = canvases.empty() ? 0.5f : canvases.front()->scaleFactor();
  return p * scale;
}

engine::Vec2 GameSession::PixelToCanvas(engine::Vec2 p) const {
  auto canvases = engine_->RootCanvases();
  float scale = canvases.empty() ? 0.5f : canvases.front()->scaleFactor();
  return p / scale;
}

// Clicks the centre of a node, but only if that click would really reach it; otherwise nothing is
// injected and `error` names the obstacle. On success it returns the path of the node that takes
// the click, which may be a parent or child of the one asked for.
std::optional<std::string> GameSession::Tap(const std::string& path, std::string& error) {
  engine::GameObject* node = FindNode(path);
  if (!node) {
    error = "no node at " + path;
    return std::nullopt;
  }
  if (!node->activeInHierarchy()) {
    error = path + " is not active";
    return std::nullopt;
  }
  engine::Vec2 pixel = NodeCentrePixel(*node);
  engine::EventSystem& events = engine_->eventSystem();
  // Hands over the current canvases so that the raycast does not depend on the list left from the
  // last frame.
  events.SetCanvases(engine_->RootCanvases());
  if (events.inputBlocked()) {
    error = "input is blocked; " + path + " cannot be tapped";
    return std::nullopt;
  }
  std::vector<engine::RaycastHit> hits = events.Raycast(pixel);
  if (hits.empty()) {
    error = "nothing under the centre of " + path + " receives pointer events";
    return std::nullopt;
  }
  engine::GameObject* top = hits.front().object;
  // A hit on a relative is accepted: the label inside a button may receive the ray for the button,
  // and a tap aimed at the label may land on the button around it. Anything else lies over the
  // node and would take the click.
  bool related = top == node || top->IsDescendantOf(node) || node->IsDescendantOf(top);
  if (!related) {
    error = ToolPath(top) + " takes the click";
    return std::nullopt;
  }
  if (events.IsCanvasBlocked(*hits.front().canvas)) {
    error = "the canvas of " + path + " takes no input";
    return std::nullopt;
  }
  engine::GameObject* click_target = events.ClickTargetAt(pixel);
  // Named before the click: what was hit may be destroyed by it.
  std::string hit = ToolPath(click_target ? click_target : top);
  // Down and up are both queued before the one frame, at the same pixel, so they form a click
  // without movement.
  Headless().InjectPointer({engine::PointerAction::kDown, pixel, 0});
  Headless().InjectPointer({engine::PointerAction::kUp, pixel, 0});
  Frames(1);
  return hit;
}

// Runs a frame for each event, so a series of calls is spread over time as a real gesture is.
void GameSession::Pointer(engine::PointerAction action, engine::Vec2 canvas_point) {
  Headless().InjectPointer({action, CanvasToPixel(canvas_point), 0});
  Frames(1);
}

// Swipes the chip on `cell` by `dx`, `dy` cells once the board is ready. True means that the
// gesture was sent, not that the board accepted it as a move.
bool GameSession::SwipeBoard(ChipCell cell, int dx, int dy, std::string& error) {
  UI_Game_Merge* game = GameWindow();
  if (!game) {
    error = "the chip game window is not open";
    return false;
  }
  // At least one frame: the board's input catcher starts listening in the first frame after the
  // window was made.
  for (int frame = 0;
       frame == 0 || (frame < kSwipeWaitFrames && !(game->IsAtRest() && game->IsInputOpen()));
       ++frame)
    Frames(1);
  // The loop also ends when its frames run out, so the condition is checked again to tell a ready
  // board from a timeout.
  if (!game->IsAtRest() || !game->IsInputOpen()) {
    error = fmt::format("the board did not come to rest with its input open within {} s",
                        kSwipeWaitSeconds);
    return false;
  }
  if (GameController::Instance().isFail) {
    error = "the run has ended: no life is left";
    return false;
  }
  auto canvases = engine_->RootCanvases();
  // An empty cell has no view, and the view's parent is needed below to convert positions.
  if (canvases.empty() || !game->ViewAt(cell)) {
    error = "no chip is shown on that cell";
    return false;
  }
  // Chip positions are local to the parent of the chip views, so that parent's transform is the
  // one that leads to world space.
  engine::RectTransform* board = game->ViewAt(cell)->transform().parent();
  const engine::Vec2 start = UI_Game_Merge::GetChipPos(cell);
  const engine::Vec2 end{start.x + dx * UI_Game_Merge::kCellSize,
                         start.y + dy * UI_Game_Merge::kCellSize};
  // Goes from board to world, to screen pixels, to canvas units, because Swipe expects canvas
  // units and Pointer turns them back into pixels.
  auto toCanvas = [&](engine::Vec2 local) {
    return PixelToCanvas(canvases.front()->WorldToScreen(board->TransformPoint(local)));
  };
  // Takes 8 frames: one for the press, six for the moves and one for the release.
  Swipe(toCanvas(start), toCanvas(end), kSwipeFrames);
  return true;
}

// Each step is one frame. With 6 frames the moves are at 1/6, 2/6 and so on up to 6/6, so the
// pointer has already reached `to` before it is released there.
void GameSession::Swipe(engine::Vec2 from, engine::Vec2 to, int frames) {
  // Keeps the division below away from zero; a count of 0 or less gives a single move straight to
  // the end.
  frames = std::max(frames, 1);
  Pointer(engine::PointerAction::kDown, from);
  for (int i = 1; i <= frames; ++i)
    Pointer(engine::PointerAction::kMove,
            engine::Vec2::Lerp(from, to, static_cast<float>(i) / frames));
  Pointer(engine::PointerAction::kUp, to);
}

// Replaces the field's text directly, without pointer events or a raycast, so a covered field can
// be filled too. A missing node and a node without an input field give the same error.
bool GameSession::Type(const std::string& path, const std::string& text, std::string& error) {
  engine::GameObject* node = FindNode(path);
  auto* field = node ? node->GetComponent<engine::InputField>() : nullptr;
  if (!field) {
    error = "no input field at " + path;
    return false;
  }
  engine::EventSystem& events = engine_->eventSystem();
  // The field is selected before its text changes and deselected after, in the order of an edit by
  // hand. The frame that follows lets the game react before the caller looks.
  events.SetSelected(node);
  field->SetText(text);
  events.SetSelected(nullptr);
  Frames(1);
  return true;
}

// The event is only queued by the injection; the frame after it delivers it, so the game has
// handled the change on return. Pause works the same way.
void GameSession::Focus(bool gained) {
  Headless().InjectAppEvent(gained ? engine::AppEventKind::kFocusGained
                                   : engine::AppEventKind::kFocusLost);
  Frames(1);
}

void GameSession::Pause(bool paused) {
  Headless().InjectAppEvent(paused ? engine::AppEventKind::kPaused
                                   : engine::AppEventKind::kResumed);
  Frames(1);
}

// Requests the quit first and then enters the engine's loop, which sees the request and ends. The
// flag is set before either step, so a second call, or the destructor after an explicit quit, does
// nothing.
void GameSession::Quit() {
  if (quit_) return;
  quit_ = true;
  engine_->platform().RequestQuit();
  engine_->Run();
}

// A missing node is an answer and not a failure: `ok` stays true and `exists` is false, with no
// other fields.
json GameSession::NodeInfo(const std::string& path) const {
  engine::GameObject* node = FindNode(path);
  json out = {{"ok", true}, {"exists", node != nullptr}};
  if (!node) return out;
  out["active"] = node->activeInHierarchy();
  // Text is repaired because the JSON library throws when asked to serialise a string that is not
  // valid UTF-8.
  if (auto* text = node->GetComponent<engine::Text>())
    out["text"] = engine::Utf8::Repaired(text->text());
  if (auto* image = node->GetComponent<engine::Image>())
    out["sprite"] = image->sprite() ? json(image->sprite()->FullName()) : json(nullptr);
  auto canvases = engine_->RootCanvases();
  if (!canvases.empty()) {
    auto corners = node->transform().GetWorldCorners();
    // The limits start inverted so that the first corner replaces them. The result is the upright
    // box around all four corners, in canvas units, which for a rotated node is larger than the
    // node.
    engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const auto& c : corners) {
      engine::Vec2 p = PixelToCanvas(canvases.front()->WorldToScreen(c));
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    out["rect"] = {{"x", lo.x}, {"y", lo.y}, {"w", hi.x - lo.x}, {"h", hi.y - lo.y}};
  }
  out["alpha"] = EffectiveAlpha(*node);
  auto* selectable = node->GetComponent<engine::Selectable>();
  // A node without a Selectable counts as interactable while it is active.
  out["interactable"] = selectable ? selectable->IsInteractable() : node->activeInHierarchy();
  return out;
}

// Layers are keyed by their number written as a string, since JSON object keys must be strings.
// `queue` lists the window types whose opening was delayed.
json GameSession::Windows() const {
  json layers = json::object();
  for (const auto& [layer, stack] : UIManager::Instance().LayerStacks()) {
    json names = json::array();
    for (UIView* view : stack) names.push_back(view->className());
    layers[std::to_string(static_cast<int>(layer))] = names;
  }
  json queue = json::array();
  for (const auto& request : UIManager::Instance().DelayedOpens()) queue.push_back(request.type);
  return {{"windows", layers}, {"queue", queue}};
}

// Collects the snapshot from the live objects and the stored records without running a frame. The
// "board" key is left out when the game window is not loaded, unlike "gameData" and "cashOut",
// which are then null if they have no record.
json GameSession::State() const {
  const engine::Clock& clock = engine_->clock();
  json out = {{"ok", true},
              {"now", clock.Now().ToIso()},
              {"time", clock.time()},
              {"frame", clock.frameCount()},
              {"packB", PackBManager::Instance().IsPackB()},
              {"packBFrozen", PackBManager::Instance().IsSetOver()},
              {"flags",
               {{"IsInDrawBox", MainController::IsInDrawBox.value()},
                {"DrawBoxToShow", MainController::DrawBoxToShow.value()},
                {"GiftBoxToShow", MainController::GiftBoxToShow.value()},
                {"GameWheelToShow", MainController::GameWheelToShow.value()},
                {"GemRewardToShow", MainController::GemRewardToShow.value()}}}};
  auto stored = PrefsUtil::GetJson(GameConst::SaveDataKey);
  std::string error;
  // The stored value is written out and parsed again into this file's JSON type. A missing record
  // or one that does not parse becomes null, so the rest of the state is still reported.
  auto record = stored ? engine::JsonReader::Parse<json>(stored->dump(), error) : std::nullopt;
  out["gameData"] = record ? std::move(*record) : json(nullptr);
  auto orders = PrefsUtil::GetJson(GameConst::CashOutTaskKey);
  auto cashOut = orders ? engine::JsonReader::Parse<json>(orders->dump(), error) : std::nullopt;
  out["cashOut"] = cashOut ? std::move(*cashOut) : json(nullptr);
  json windows = Windows();
  out["windows"] = windows["windows"];
  out["queue"] = windows["queue"];
  out["ads"] = AdsState();
  if (auto board = BoardState()) out["board"] = std::move(*board);
  return out;
}

// `levels` is a list of rows, so the chip at column x and row y is levels[y][x].
std::optional<json> GameSession::BoardState() {
  UI_Game_Merge* game = GameWindow();
  if (!game) return std::nullopt;
  const ChipGrid& grid = game->board().grid();
  json levels = json::array();
  for (int y = 0; y < ChipGrid::kRows; ++y) {
    json row = json::array();
    for (int x = 0; x < ChipGrid::kColumns; ++x) row.push_back(grid.Level({x, y}));
    levels.push_back(std::move(row));
  }
  // The player record may be absent; the score is then reported as 0.
  GameData* data = MainController::UserData();
  return json{{"levels", std::move(levels)},
              {"life", game->nCurLife()},
              {"score", data ? data->GameCurScore : 0},
              {"atRest", game->IsAtRest()},
              {"inputOpen", game->IsInputOpen()},
              {"propEnable", game->PropEnable()},
              {"selectStatus", std::string(EnumName(game->SelectStatus()))}};
}

// `showing` is null while no ad is on screen.
json GameSession::AdsState() {
  AdManager::Status ads = AdManager::Instance().status();
  return {{"rewardedReady", ads.rewardedReady},
          {"interstitialReady", ads.interstitialReady},
          {"retryR", ads.retryR},
          {"retryI", ads.retryI},
          {"showing", ads.showing ? json(*ads.showing) : json(nullptr)},
          {"banner", ads.banner}};
}

bool GameSession::Screenshot(const std::string& file) {
  return engine_->SaveScreenshot(file);
}
