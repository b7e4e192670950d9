#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

class GameSession;

// The automation protocol: one JSON command per input line, exactly one JSON reply per line.
class Driver {
 public:
  explicit Driver(GameSession& session) : session_(session) {}

  // Reads commands until "quit" or the end of input; both run the quit path. Every line gets its
  // reply, whatever bytes it holds; a command that fails in any way answers an error.
  void Run(std::istream& in, std::ostream& out);
  // One input line.
  nlohmann::json HandleLine(const std::string& line, bool& quit);
  // One command; sets `quit` when the session should end.
  nlohmann::json Handle(const nlohmann::json& command, bool& quit);

 private:
  nlohmann::json Advance(const nlohmann::json& c);
  nlohmann::json FramesCommand(const nlohmann::json& c);
  nlohmann::json SetTime(const nlohmann::json& c);
  nlohmann::json Tap(const nlohmann::json& c);
  nlohmann::json Pointer(const nlohmann::json& c);
  nlohmann::json Swipe(const nlohmann::json& c);
  nlohmann::json Type(const nlohmann::json& c);
  nlohmann::json Node(const nlohmann::json& c);
  nlohmann::json Screenshot(const nlohmann::json& c);
  nlohmann::json Storage(const nlohmann::json& c);
  nlohmann::json Focus(const nlohmann::json& c);
  nlohmann::json PauseCommand(const nlohmann::json& c);
  nlohmann::json Log(const nlohmann::json& c);
  nlohmann::json Events(const nlohmann::json& c);
  nlohmann::json Ads(const nlohmann::json& c);
  nlohmann::json Ad(const nlohmann::json& c);
  nlohmann::json Attribution(const nlohmann::json& c);
  nlohmann::json Login(const nlohmann::json& c);
  nlohmann::json Push(const nlohmann::json& c);

  GameSession& session_;
};
