/*
 * Runs a game session from a line protocol: one JSON object per input line, one JSON reply per
 * output line, until a quit command or the end of the input. Run passes each line to HandleLine,
 * which parses it and turns exceptions into failed replies, and Handle picks the handler by "cmd".
 * Handlers check their arguments before they change the session, the store or the SDK services; a
 * refused command is answered with "ok" false and an "error" text, and the session goes on. Ending
 * an ad, delivering an attribution answer and a push also run one frame before the reply.
 */
#include "app/Driver.h"

#include <fmt/format.h>

#include <cmath>
#include <istream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "app/GameSession.h"
#include "core/save/PrefsUtil.h"
#include "engine/base/DateTime.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/storage/KeyValueStore.h"
#include "merge/ChipGrid.h"
#include "sdk/AdKind.h"
#include "sdk/AdNetwork.h"
#include "sdk/AttributionClient.h"
#include "sdk/LoginClient.h"
#include "sdk/PushClient.h"
#include "sdk/SdkServices.h"
#include "sdk/ServiceEventLog.h"

namespace {

using nlohmann::json;

// Canvas coordinates far beyond any screen (the canvas is a few thousand units a side at most).
constexpr double kMaxCoordinate = 1e6;

json Fail(const std::string& error) {
  return {{"ok", false}, {"error", error}};
}

json Ok() {
  return {{"ok", true}};
}

// Like the two readers below, answers false both for an absent key and for a value of another
// type, and leaves `out` untouched then. Nothing is converted: the number 5 is not taken as "5".
bool ReadString(const json& c, const char* key, std::string& out) {
  auto it = c.find(key);
  if (it == c.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Takes integers and fractions alike as a double, so a handler that needs a whole number has to
// compare it with its std::floor itself.
bool ReadNumber(const json& c, const char* key, double& out) {
  auto it = c.find(key);
  if (it == c.end() || !it->is_number()) return false;
  out = it->get<double>();
  return true;
}

// Only JSON true and false count; 0 and 1 are refused.
bool ReadBool(const json& c, const char* key, bool& out) {
  auto it = c.find(key);
  if (it == c.end() || !it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

// Stores an int (64-bit), a float (32-bit) or a text; answers why not otherwise. A number the
// stored type cannot hold is refused, not wrapped or turned into infinity.
std::string SetStoredValue(engine::KeyValueStore& store, const std::string& key,
                           const json& value) {
  // Has to come before the integer branch, as unsigned values are integers to nlohmann::json too:
  // 9223372036854775808, one above the int64_t maximum, would turn negative there.
  if (value.is_number_unsigned() &&
      value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
    return "\"value\" is out of range: a stored int has 64 bits";
  // Tested before is_number(), which is also true for integers. The way the number is written
  // picks the stored type: 5 is stored as an int, 5.0 as a float.
  if (value.is_number_integer()) {
    store.SetInt(key, value.get<int64_t>());
  } else if (value.is_number()) {
    double number = value.get<double>();
    // The check is made on the double, before the narrowing: 1e39 is a valid double but above the
    // largest float, about 3.4e38.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
      return "\"value\" is out of range: a stored float has 32 bits";
    store.SetFloat(key, static_cast<float>(number));
  } else if (value.is_string()) {
    store.SetString(key, value.get<std::string>());
  } else {
    return "\"value\" must be a number or a string";
  }
  // An empty text means the value was stored; Storage tests for it.
  return "";
}

// Answers JSON null both when the key is absent and when no store is open.
json StoredValue(const std::string& key) {
  engine::KeyValueStore* store = PrefsUtil::Store();
  auto value = store ? store->Get(key) : std::nullopt;
  if (!value) return nullptr;
  // Text is handled apart from the numbers because its bytes may not be valid UTF-8, which a JSON
  // reply has to be.
  if (const auto* text = std::get_if<std::string>(&*value)) return engine::Utf8::Repaired(*text);
  return std::visit([](const auto& v) { return json(v); }, *value);
}

// The start of a line that is echoed in an error, as valid UTF-8.
std::string LineExcerpt(const std::string& line) {
  // Counted in bytes, so the cut can fall inside a multi-byte character; that is why the repair
  // comes after it. A line of 201 bytes is echoed as its first 200 and "...".
  constexpr size_t kMaxEcho = 200;
  if (line.size() <= kMaxEcho) return engine::Utf8::Repaired(line);
  return engine::Utf8::Repaired(std::string_view(line).substr(0, kMaxEcho)) + "...";
}

// The optional "since" of "log" and "events": 0 when absent.
bool ReadSince(const json& c, int64_t& since) {
  since = 0;
  auto it = c.find("since");
  if (it == c.end()) return true;
  // Refuses 2.0 as well, since it parses as a float even though it is whole.
  if (!it->is_number_integer()) return false;
  since = it->get<int64_t>();
  return true;
}

}  // namespace

// Reads the next line only after the reply to the last one is written and flushed, so a client can
// wait for each reply before it sends more.
void Driver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  bool quit = false;
  while (!quit && std::getline(in, line)) {
    // A blank line gets no reply at all, so a client that counts replies must not count it. The \r
    // covers blank lines that end in CRLF.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    json reply = HandleLine(line, quit);
    // The texts of a reply are repaired where they are made; replacing here as well keeps one
    // missed spot from ending the session.
    out << reply.dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
  }
  // Needed when the input ends without a quit command. After one, Handle has already called
  // session_.Quit(), so this is a second call that it has to bear.
  session_.Quit();
}

json Driver::HandleLine(const std::string& line, bool& quit) {
  std::string error;
  auto command = engine::JsonReader::Parse<json>(line, error);
  if (!command) return Fail("not JSON (" + error + "): " + LineExcerpt(line));
  // A bare 5 or [1] is valid JSON but has no keys, and the handlers look up their arguments by
  // key.
  if (!command->is_object()) return Fail("not a JSON object: " + LineExcerpt(line));
  // An exception costs one command, not the session. Whatever the command did before it threw is
  // not undone.
  try {
    return Handle(*command, quit);
  } catch (const std::exception& e) {
    engine::Log::Error("driver: the command failed: {}", engine::Utf8::Repaired(e.what()));
    return Fail("the command failed: " + engine::Utf8::Repaired(e.what()));
  } catch (...) {
    engine::Log::Error("driver: the command failed");
    return Fail("the command failed");
  }
}

// Compares "cmd" exactly, case included. A handler's reply is passed on as it stands, and only the
// quit command sets `quit`.
json Driver::Handle(const json& c, bool& quit) {
  std::string cmd;
  if (!ReadString(c, "cmd", cmd)) return Fail("missing \"cmd\"");
  if (cmd == "advance") return Advance(c);
  if (cmd == "frames") return FramesCommand(c);
  if (cmd == "set_time") return SetTime(c);
  if (cmd == "tap") return Tap(c);
  if (cmd == "pointer") return Pointer(c);
  if (cmd == "swipe") return Swipe(c);
  if (cmd == "type") return Type(c);
  if (cmd == "state") return session_.State();
  if (cmd == "node") return Node(c);
  if (cmd == "windows") {
    // "ok" is added here to what the session returns, whereas the replies of State and NodeInfo go
    // out unchanged.
    json reply = session_.Windows();
    reply["ok"] = true;
    return reply;
  }
  if (cmd == "screenshot") return Screenshot(c);
  if (cmd == "storage") return Storage(c);
  if (cmd == "focus") return Focus(c);
  if (cmd == "pause") return PauseCommand(c);
  if (cmd == "log") return Log(c);
  if (cmd == "events") return Events(c);
  if (cmd == "ads") return Ads(c);
  if (cmd == "ad") return Ad(c);
  if (cmd == "attribution") return Attribution(c);
  if (cmd == "login") return Login(c);
  if (cmd == "push") return Push(c);
  if (cmd == "quit") {
    // The session quits before the reply is written, so a client that reads this reply knows that
    // Quit has returned. Run still sends the reply, then leaves its loop.
    session_.Quit();
    quit = true;
    return Ok();
  }
  return Fail("unknown command \"" + cmd + "\"");
}

json Driver::Advance(const json& c) {
  double seconds = 0;
  // The negated comparison also refuses NaN, for which seconds >= 0 is false. Zero is accepted.
  if (!ReadNumber(c, "seconds", seconds) || !(seconds >= 0) ||
      seconds > GameSession::kMaxAdvanceSeconds)
    return Fail(fmt::format("\"seconds\" must be a number from 0 to {} (a day)",
                            GameSession::kMaxAdvanceSeconds));
  return {{"ok", true}, {"frames", session_.Advance(seconds)}};
}

json Driver::FramesCommand(const json& c) {
  double n = 0;
  // The range is checked before the casts below, as converting a double that does not fit an int
  // is undefined. 3.0 passes as 3, while 2.5 differs from its floor, 2, and is refused.
  if (!ReadNumber(c, "n", n) || !(n >= 0) || n > GameSession::kMaxFrames || n != std::floor(n))
    return Fail(fmt::format("\"n\" must be a whole number from 0 to {} (a day of frames)",
                            GameSession::kMaxFrames));
  session_.Frames(static_cast<int>(n));
  return {{"ok", true}, {"frames", static_cast<int>(n)}};
}

json Driver::SetTime(const json& c) {
  std::string text;
  // An absent "local", one that is not a text and one that does not parse all end as an empty
  // optional, and so share one error.
  auto local = ReadString(c, "local", text) ? engine::DateTime::ParseIso(text) : std::nullopt;
  if (!local) return Fail("\"local\" must be a date-time like 2027-01-01T09:00:00");
  session_.SetLocalTime(*local);
  return Ok();
}

json Driver::Tap(const json& c) {
  std::string path, error;
  if (!ReadString(c, "path", path)) return Fail("missing \"path\"");
  // An empty result means the tap failed, with the reason in `error`; otherwise the reply names
  // what was hit.
  auto hit = session_.Tap(path, error);
  if (!hit) return Fail(error);
  return {{"ok", true}, {"hit", *hit}};
}

json Driver::Pointer(const json& c) {
  std::string action;
  double x = 0, y = 0;
  if (!ReadString(c, "action", action) || !ReadNumber(c, "x", x) || !ReadNumber(c, "y", y))
    return Fail("pointer needs \"action\", \"x\" and \"y\"");
  // Exactly 1000000 in either direction is still accepted.
  if (std::fabs(x) > kMaxCoordinate || std::fabs(y) > kMaxCoordinate)
    return Fail(
        fmt::format("\"x\" and \"y\" must be within {} of the canvas origin", kMaxCoordinate));
  // Left unset here because each branch below either sets it or returns.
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

json Driver::Swipe(const json& c) {
  double col = -1, row = -1;
  std::string dir;
  if (!ReadNumber(c, "col", col) || !ReadNumber(c, "row", row) || !ReadString(c, "dir", dir))
    return Fail("swipe needs \"col\", \"row\" and \"dir\"");
  // Both numbers must be whole and on the visible board before they are cast to int and used as a
  // cell.
  if (col != std::floor(col) || row != std::floor(row) || col < 0 || col >= ChipGrid::kColumns ||
      row < 0 || row >= ChipGrid::kVisibleRows)
    return Fail("\"col\" must be a whole number from 0 to 4 and \"row\" one from 0 to 4");
  // Steps as column and row, with rows counted upwards: "up" from column 2, row 1 leads to column
  // 2, row 2. A swipe over the edge, such as "left" from column 0, passes the checks here and is
  // left to SwipeBoard.
  static const std::map<std::string, ChipCell> kDirections = {
      {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
  auto direction = kDirections.find(dir);
  if (direction == kDirections.end())
    return Fail("\"dir\" must be \"left\", \"right\", \"up\" or \"down\"");
  std::string error;
  const ChipCell cell{static_cast<int>(col), static_cast<int>(row)};
  if (!session_.SwipeBoard(cell, direction->second.x, direction->second.y, error))
    return Fail(error);
  return Ok();
}

json Driver::Type(const json& c) {
  std::string path, text, error;
  // An empty "text" is accepted and passed on.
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
  // Answered before "key" is asked for, as it is the one operation that needs none.
  if (op == "keys") return {{"ok", true}, {"keys", store->Keys()}};
  if (!ReadString(c, "key", key)) return Fail("missing \"key\"");
  // An absent key is no failure: the reply has "ok" true and a null "value".
  if (op == "get") return {{"ok", true}, {"value", StoredValue(key)}};
  if (op == "delete") {
    store->DeleteKey(key);
  } else if (op == "set") {
    auto value = c.find("value");
    if (value == c.end()) return Fail("missing \"value\"");
    // A refused value returns here, before Save, with the store unchanged.
    if (std::string problem = SetStoredValue(*store, key, *value); !problem.empty())
      return Fail(problem);
  } else {
    return Fail("\"op\" must be \"get\", \"set\", \"delete\" or \"keys\"");
  }
  // Only "set" and "delete" get this far. "ok" therefore means that the save succeeded too; when
  // it fails, the change has already been made in the open store.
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
  if (!ReadSince(c, since)) return Fail("\"since\" must be an integer");
  // Indexed by the numeric value of the line's level, so the order and number of names must match
  // the level enum of engine::Log.
  static const char* kLevels[] = {"debug", "info", "warning", "error"};
  json lines = json::array();
  // Each line is sent with its index, from which a client can choose the "since" of its next
  // request.
  for (const auto& line : engine::Log::LinesSince(since))
    lines.push_back({{"index", line.index},
                     {"level", kLevels[static_cast<int>(line.level)]},
                     {"text", engine::Utf8::Repaired(line.text)}});
  return {{"ok", true}, {"lines", lines}};
}

json Driver::Events(const json& c) {
  int64_t since = 0;
  if (!ReadSince(c, since)) return Fail("\"since\" must be an integer");
  json events = json::array();
  for (const auto& entry : SdkServices::Current().sentEvents().Since(since)) {
    json event = {{"index", entry.index},
                  {"kind", ServiceEventLog::KindName(entry.kind)},
                  {"name", engine::Utf8::Repaired(entry.name)}};
    // Other kinds of event get no "properties" key at all, so a client must not expect it.
    if (entry.kind == ServiceEventLog::Kind::kStatistics) event["properties"] = entry.properties;
    events.push_back(std::move(event));
  }
  return {{"ok", true}, {"events", events}};
}

json Driver::Ads(const json& c) {
  AdNetwork& network = SdkServices::Current().ads();
  // Both start from the network's current settings, so a kind the command leaves out keeps its
  // own: {"cmd": "ads", "rewarded": "none"} passes the interstitial setting back as it was.
  SdkSettings::Inventory rewarded = network.inventory(AdKind::kRewarded);
  SdkSettings::Inventory interstitial = network.inventory(AdKind::kInterstitial);
  // The loop writes through pointers to the two local copies. The network is set once, after both
  // are parsed, so a bad "interstitial" does not let a good "rewarded" through.
  for (auto [key, inventory] :
       {std::pair{"rewarded", &rewarded}, {"interstitial", &interstitial}}) {
    auto it = c.find(key);
    if (it == c.end()) continue;
    auto parsed =
        it->is_string() ? SdkSettings::ParseInventory(it->get<std::string>()) : std::nullopt;
    if (!parsed) return Fail(fmt::format("\"{}\" must be \"ready\", \"none\" or \"fail\"", key));
    *inventory = *parsed;
  }
  if (!c.contains("rewarded") && !c.contains("interstitial"))
    return Fail("ads needs \"rewarded\" or \"interstitial\"");
  network.SetInventory(rewarded, interstitial);
  return Ok();
}

json Driver::Ad(const json& c) {
  std::string action;
  // With other actions refused here, anything but "finish" below is "close".
  if (!ReadString(c, "action", action) || (action != "finish" && action != "close"))
    return Fail("\"action\" must be \"finish\" or \"close\"");
  AdNetwork& network = SdkServices::Current().ads();
  bool ended = action == "finish" ? network.FinishShowing() : network.CloseShowing();
  if (!ended) return Fail("no full-screen ad is showing");
  // Gives the game a frame after the ad has ended, so the next command finds it one frame on.
  session_.Frames(1);
  return Ok();
}

json Driver::Attribution(const json& c) {
  std::string status;
  if (!ReadString(c, "status", status)) return Fail("\"status\" must be a text");
  AttributionClient& attribution = SdkServices::Current().attribution();
  // An answer is delivered only once the client has been started; "status" itself is passed on
  // unchecked, as any text.
  if (!attribution.started()) return Fail("the attribution service has not been started");
  attribution.DeliverAnswer(status);
  session_.Frames(1);
  return Ok();
}

// Sets the login client's result and runs no frame, unlike Ad, Attribution and Push.
json Driver::Login(const json& c) {
  std::string text;
  auto result = ReadString(c, "result", text) ? SdkSettings::ParseLoginResult(text) : std::nullopt;
  if (!result) return Fail("\"result\" must be \"success\", \"cancel\" or \"fail\"");
  SdkServices::Current().login().SetResult(*result);
  return Ok();
}

json Driver::Push(const json& c) {
  std::string action;
  if (!ReadString(c, "action", action) || (action != "notify" && action != "open"))
    return Fail("\"action\" must be \"notify\" or \"open\"");
  PushClient& push = SdkServices::Current().push();
  if (action == "open") {
    if (!push.Open()) return Fail("no notification to open");
  } else {
    std::string text;
    if (!ReadString(c, "text", text)) return Fail("\"text\" must be a text");
    // The two refusals have separate errors, and the start is checked first, so a service that is
    // not started is reported as that whatever its permission.
    if (!push.started()) return Fail("the push service has not been started");
    if (!push.permissionGranted()) return Fail("the push permission was refused");
    push.Deliver(text);
  }
  // Reached by both actions, but only on success: a refused push returns earlier and takes no game
  // time.
  session_.Frames(1);
  return Ok();
}
