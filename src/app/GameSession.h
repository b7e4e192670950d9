#pragma once

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/GameOptions.h"
#include "engine/base/Math.h"
#include "engine/platform/InputEvent.h"
#include "merge/ChipCell.h"

namespace engine {
class Engine;
class GameObject;
class HeadlessPlatform;
}  // namespace engine

// One running game: the platform, the engine, the local store and the start-up scene (the
// user-interface canvas carrying the application controller). Headless sessions can be driven
// from outside: time, input, and reading any node, window stack and stored value. Tests and the
// automation driver both use it.
class GameSession {
 public:
  // Nothing when the platform or the store cannot be opened (the reason is logged).
  static std::unique_ptr<GameSession> Start(const GameOptions& options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // The longest run asked at once: a day of game time, at the clock's 60 frames a second.
  static constexpr double kMaxAdvanceSeconds = 86400;
  static constexpr int kMaxFrames = 86400 * 60;

  engine::Engine& engine() { return *engine_; }
  bool headless() const { return headless_platform_ != nullptr; }
  const GameOptions& options() const { return options_; }

  // Windowed: runs until the window closes, then the quit path.
  void RunWindowed();
  void Frames(int n);
  // Runs frames of the clock's step until `seconds` of game time have passed; returns the count.
  // Nothing runs (logged) for a time that is negative, not a number or above kMaxAdvanceSeconds.
  int Advance(double seconds);
  void SetLocalTime(const engine::DateTime& now);

  // The node at a path that starts with a window's or a layer parent's name.
  engine::GameObject* FindNode(const std::string& path) const;
  // Presses and releases at the node's centre through the input routing, also on a node without
  // a click handler. On success answers the path of the object that took the click (the top-most
  // object under the centre when no click handler is there); otherwise `error` says why, naming
  // the object that covers the node when there is one.
  std::optional<std::string> Tap(const std::string& path, std::string& error);
  // A pointer event at canvas coordinates (origin top left; the canvas is 1080 wide and at least
  // 1920 high on tall screens, 1920 high and at least 1080 wide on wide ones).
  void Pointer(engine::PointerAction action, engine::Vec2 canvas_point);
  // Presses at `from`, moves to `to` over `frames` frames and releases (canvas coordinates).
  void Swipe(engine::Vec2 from, engine::Vec2 to, int frames = 6);
  // Swipes the chip on a visible board cell one cell's length towards (dx, dy), once the board is
  // at rest with its input open (frames run while a move is still in play, up to half a minute).
  bool SwipeBoard(ChipCell cell, int dx, int dy, std::string& error);
  bool Type(const std::string& path, const std::string& text, std::string& error);
  void Focus(bool gained);
  void Pause(bool paused);
  // Runs the quit path (the game saves).
  void Quit();

  nlohmann::json NodeInfo(const std::string& path) const;
  nlohmann::json Windows() const;
  nlohmann::json State() const;
  bool Screenshot(const std::string& file);

  // Canvas point (reference units, top-left origin) <-> output pixel.
  engine::Vec2 CanvasToPixel(engine::Vec2 canvas_point) const;
  engine::Vec2 PixelToCanvas(engine::Vec2 pixel) const;

 private:
  GameSession() = default;
  bool Boot(const GameOptions& options);
  void ConfigureDevice(const GameOptions& options);
  void BuildStartScene();
  engine::Vec2 NodeCentrePixel(engine::GameObject& node) const;
  static nlohmann::json AdsState();
  // The chip board once the game window exists.
  static std::optional<nlohmann::json> BoardState();
  engine::HeadlessPlatform& Headless() const { return *headless_platform_; }

  GameOptions options_;
  std::unique_ptr<engine::Engine> engine_;
  engine::HeadlessPlatform* headless_platform_ = nullptr;
  std::ofstream log_file_;
  int log_sink_ = 0;
  bool quit_ = false;
};
