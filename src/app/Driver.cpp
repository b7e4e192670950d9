#include "app/Driver.h"

#include <istream>
#include <ostream>
#include <string>

#include "app/GameSession.h"
#include "core/save/PrefsUtil.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"

namespace {

using nlohmann::json;

json Fail(const std::string& error) {
  return {{"ok", false}, {"error", error}};
}

json Ok() {
  return {{"ok", true}};
}

bool ReadString(const json& c, const char* key, std::string& out) {
  auto it = c.find(key);
  if (it == c.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

bool ReadNumber(const json& c, const char* key, double& out) {
  auto it = c.find(key);
  if (it == c.end() || !it->is_number()) return false;
  out = it->get<double>();
  return true;
}

bool ReadBool(const json& c, const char* key, bool& out) {
  auto it = c.find(key);
  if (it == c.end() || !it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

json StoredValue(const std::string& key) {
  engine::KeyValueStore* store = PrefsUtil::Store();
  auto value = store ? store->Get(key) : std::nullopt;
  if (!value) return nullptr;
  return std::visit([](const auto& v) { return json(v); }, *value);
}

}  // namespace

void Driver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  bool quit = false;
  while (!quit && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    json command = json::parse(line, nullptr, false);
    json reply = command.is_object() ? Handle(command, quit) : Fail("not a JSON object: " + line);
    out << reply.dump() << '\n' << std::flush;
  }
  session_.Quit();
}

json Driver::Handle(const json& c, bool& quit) {
  std::string cmd;
  if (!ReadString(c, "cmd", cmd)) return Fail("missing \"cmd\"");
  if (cmd == "advance") return Advance(c);
  if (cmd == "frames") return FramesCommand(c);
  if (cmd == "set_time") return SetTime(c);
  if (cmd == "tap") return Tap(c);
  if (cmd == "pointer") return Pointer(c);
  if (cmd == "type") return Type(c);
  if (cmd == "state") return session_.State();
  if (cmd == "node") return Node(c);
  if (cmd == "windows") {
    json reply = session_.Windows();
    reply["ok"] = true;
    return reply;
  }
  if (cmd == "screenshot") return Screenshot(c);
  if (cmd == "storage") return Storage(c);
  if (cmd == "focus") return Focus(c);
  if (cmd == "pause") return PauseCommand(c);
  if (cmd == "log") return Log(c);
  if (cmd == "quit") {
    session_.Quit();
    quit = true;
    return Ok();
  }
  return Fail("unknown command \"" + cmd + "\"");
}

json Driver::Advance(const json& c) {
  double seconds = 0;
  if (!ReadNumber(c, "seconds", seconds) || seconds < 0)
    return Fail("\"seconds\" must be a number of at least 0");
  return {{"ok", true}, {"frames", session_.Advance(seconds)}};
}

json Driver::FramesCommand(const json& c) {
  double n = 0;
  if (!ReadNumber(c, "n", n) || n < 0 || n != static_cast<int>(n))
    return Fail("\"n\" must be a whole number of at least 0");
  session_.Frames(static_cast<int>(n));
  return {{"ok", true}, {"frames", static_cast<int>(n)}};
}

json Driver::SetTime(const json& c) {
  std::string text;
  auto local = ReadString(c, "local", text) ? engine::DateTime::ParseIso(text) : std::nullopt;
  if (!local) return Fail("\"local\" must be a date-time like 2027-01-01T09:00:00");
  session_.SetLocalTime(*local);
  return Ok();
}

json Driver::Tap(const json& c) {
  std::string path, error;
  if (!ReadString(c, "path", path)) return Fail("missing \"path\"");
  auto hit = session_.Tap(path, error);
  if (!hit) return Fail(error);
  return {{"ok", true}, {"hit", *hit}};
}

json Driver::Pointer(const json& c) {
  std::string action;
  double x = 0, y = 0;
  if (!ReadString(c, "action", action) || !ReadNumber(c, "x", x) || !ReadNumber(c, "y", y))
    return Fail("pointer needs \"action\", \"x\" and \"y\"");
  engine::PointerAction kind;
  if (action == "down")
    kind = engine::PointerAction::kDown;
  else if (action == "move")
    kind = engine::PointerAction::kMove;
  else if (action == "up")
    kind = engine::PointerAction::kUp;
  else
    return Fail("\"action\" must be \"down\", \"move\" or \"up\"");
  session_.Pointer(kind, {static_cast<float>(x), static_cast<float>(y)});
  return Ok();
}

json Driver::Type(const json& c) {
  std::string path, text, error;
  if (!ReadString(c, "path", path) || !ReadString(c, "text", text))
    return Fail("type needs \"path\" and \"text\"");
  if (!session_.Type(path, text, error)) return Fail(error);
  return Ok();
}

json Driver::Node(const json& c) {
  std::string path;
  if (!ReadString(c, "path", path)) return Fail("missing \"path\"");
  return session_.NodeInfo(path);
}

json Driver::Screenshot(const json& c) {
  std::string file;
  if (!ReadString(c, "file", file)) return Fail("missing \"file\"");
  if (!session_.Screenshot(file)) return Fail("cannot write " + file);
  return Ok();
}

json Driver::Storage(const json& c) {
  std::string op, key;
  if (!ReadString(c, "op", op)) return Fail("missing \"op\"");
  engine::KeyValueStore* store = PrefsUtil::Store();
  if (!store) return Fail("no store is open");
  if (op == "keys") return {{"ok", true}, {"keys", store->Keys()}};
  if (!ReadString(c, "key", key)) return Fail("missing \"key\"");
  if (op == "get") return {{"ok", true}, {"value", StoredValue(key)}};
  if (op == "delete") {
    store->DeleteKey(key);
  } else if (op == "set") {
    auto value = c.find("value");
    if (value == c.end()) return Fail("missing \"value\"");
    if (value->is_number_integer())
      store->SetInt(key, value->get<int64_t>());
    else if (value->is_number())
      store->SetFloat(key, value->get<float>());
    else if (value->is_string())
      store->SetString(key, value->get<std::string>());
    else
      return Fail("\"value\" must be a number or a string");
  } else {
    return Fail("\"op\" must be \"get\", \"set\", \"delete\" or \"keys\"");
  }
  if (!store->Save()) return Fail("the store could not be written");
  return Ok();
}

json Driver::Focus(const json& c) {
  bool gained = false;
  if (!ReadBool(c, "gained", gained)) return Fail("\"gained\" must be true or false");
  session_.Focus(gained);
  return Ok();
}

json Driver::PauseCommand(const json& c) {
  bool paused = false;
  if (!ReadBool(c, "paused", paused)) return Fail("\"paused\" must be true or false");
  session_.Pause(paused);
  return Ok();
}

json Driver::Log(const json& c) {
  int64_t since = 0;
  if (auto it = c.find("since"); it != c.end()) {
    if (!it->is_number_integer()) return Fail("\"since\" must be an integer");
    since = it->get<int64_t>();
  }
  static const char* kLevels[] = {"debug", "info", "warning", "error"};
  json lines = json::array();
  for (const auto& line : engine::Log::LinesSince(since))
    lines.push_back({{"index", line.index},
                     {"level", kLevels[static_cast<int>(line.level)]},
                     {"text", line.text}});
  return {{"ok", true}, {"lines", lines}};
}
