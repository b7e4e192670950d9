// The automation driver as another program meets it: one reply per line whatever the line holds,
// refusals for values the game cannot honour, and the quit path on every way out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "core/save/PrefsUtil.h"
#include "core/windows/UIManager.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEventListener.h"
#include "monetisation/AdShowHelper.h"
#include "support/GameHarness.h"

namespace {

using nlohmann::json;

// Gives each test a new game and a driver on its session. Tests talk to the driver as a client
// would, one JSON line in and one reply out, and reach the game behind it through PrefsUtil, the
// log, UIManager or the ad helper where they need a state to report on.
class DriverTest : public ::testing::Test {
 protected:
  // One line through the driver. The reply is written strictly (invalid UTF-8 would throw) and
  // read back.
  json Send(const std::string& line) {
    // HandleLine reports a quit request through this flag; it is dropped here, so the quit path is
    // tested through Run instead.
    bool quit = false;
    return json::parse(driver_.HandleLine(line, quit).dump());
  }

  // Asking for the state runs no frame itself, which lets tests compare the count before and after
  // a refused command.
  int Frame() { return Send(R"({"cmd":"state"})")["frame"].get<int>(); }

  GameHarness game_{GameHarness::Defaults()};
  // Declared after game_, whose session it is given: members are built in this order and destroyed
  // in reverse.
  Driver driver_{game_.session()};
};

// Replies of a whole run, one parsed object per output line.
std::vector<json> Replies(const std::string& output) {
  std::vector<json> replies;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(engine::Utf8::IsValid(line)) << line;
    replies.push_back(json::parse(line));
  }
  return replies;
}

TEST_F(DriverTest, LineOfInvalidBytesIsAnsweredAndTheQuitPathStillSaves) {
  PrefsUtil::SetInt("unsaved_probe", 7);  // only a save writes it to disk
  // No line asks to quit: the end of the input is what ends Run, and the save is expected on that
  // way out. A hex escape takes all the hex digits after it, so each \xFF is followed by a
  // character that is not one.
  std::istringstream in("\xFF\n{\"cmd\":\"frames\",\"n\":1}\n{\"cmd\":\"echo\",\"x\":\"\xFF\"}\n");
  std::ostringstream out;
  driver_.Run(in, out);

  std::vector<json> replies = Replies(out.str());
  ASSERT_EQ(replies.size(), 3u) << out.str();
  EXPECT_FALSE(replies[0]["ok"]);
  EXPECT_NE(replies[0]["error"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos)
      << "the echoed line, repaired";
  EXPECT_TRUE(replies[1]["ok"]) << "the session goes on";
  EXPECT_FALSE(replies[2]["ok"]) << "invalid UTF-8 inside a string is no JSON either";
  // Opens the file through a second store, since PrefsUtil could also return a value that never
  // left memory.
  auto disk = engine::KeyValueStore::Open(game_.dataDir() / "prefs.sqlite");
  ASSERT_NE(disk, nullptr);
  EXPECT_EQ(disk->GetInt("unsaved_probe", 0), 7) << "the quit path saved";
}

TEST_F(DriverTest, LoggedTextWithInvalidBytesIsRepairedInTheReply) {
  engine::Log::Error("table cell \xFF\xFE read");
  json reply = Send(R"({"cmd":"log"})");
  ASSERT_TRUE(reply["ok"]);
  // The log may hold other lines, so all are searched. Each bad byte gives its own replacement
  // character, two here.
  bool found = false;
  for (const json& line : reply["lines"])
    found |= line["text"] == "table cell \xEF\xBF\xBD\xEF\xBF\xBD read";
  EXPECT_TRUE(found) << reply.dump();
}

struct RefusedCase {
  const char* line;
  const char* error;  // a part of the expected error
};

TEST_F(DriverTest, TimeStepsOutsideADayAreRefusedAndRunNothing) {
  // The two limits are the same day: 86400 seconds at 60 frames a second are 5184000 frames. 1e400
  // does not fit a double, so the JSON parser turns it down first and the message is different.
  const RefusedCase cases[] = {
      {R"({"cmd":"advance","seconds":1e300})", "from 0 to 86400"},
      {R"({"cmd":"advance","seconds":86400.5})", "from 0 to 86400"},
      {R"({"cmd":"advance","seconds":-1})", "from 0 to 86400"},
      {R"({"cmd":"advance","seconds":"5"})", "from 0 to 86400"},
      {R"({"cmd":"advance","seconds":1e400})", "number overflow"},
      {R"({"cmd":"frames","n":1e300})", "from 0 to 5184000"},
      {R"({"cmd":"frames","n":5184001})", "from 0 to 5184000"},
      {R"({"cmd":"frames","n":-1})", "from 0 to 5184000"},
      {R"({"cmd":"frames","n":2.5})", "whole number"},
  };
  int frame = Frame();
  for (const RefusedCase& c : cases) {
    json reply = Send(c.line);
    EXPECT_FALSE(reply["ok"]) << c.line;
    EXPECT_NE(reply.value("error", "").find(c.error), std::string::npos) << c.line << reply;
    EXPECT_FALSE(reply.contains("frames")) << c.line;
  }
  EXPECT_EQ(Frame(), frame);
  json reply = Send(R"({"cmd":"advance","seconds":0.5})");
  EXPECT_EQ(reply, (json{{"ok", true}, {"frames", 30}}));
  EXPECT_EQ(Frame(), frame + 30);
}

TEST_F(DriverTest, PointerFarOutsideTheCanvasIsRefused) {
  int frame = Frame();
  // Both big values are beyond a 32-bit float, whose largest is about 3.4e38; each line breaks
  // just one coordinate.
  for (const char* line : {R"({"cmd":"pointer","action":"down","x":1e300,"y":10})",
                           R"({"cmd":"pointer","action":"down","x":10,"y":-1e39})"}) {
    json reply = Send(line);
    EXPECT_FALSE(reply["ok"]) << line;
    EXPECT_NE(reply.value("error", "").find("within 1000000 of the canvas origin"),
              std::string::npos)
        << reply;
  }
  EXPECT_EQ(Frame(), frame);
  // Lying off the canvas is no reason to refuse: -50 and 2500 are well within the limit of
  // 1000000.
  EXPECT_TRUE(Send(R"({"cmd":"pointer","action":"move","x":-50,"y":2500})")["ok"]);
}

TEST_F(DriverTest, SetTimeTakesOnlyWellFormedDateTimesItCanStore) {
  for (const char* local : {"2027-01-01T-1:-5:00", "0000-01-01T00:00:00", "-001-01-01T00:00:00",
                            "2027-01-01T09:00", "12/26/2025 03:42:00"}) {
    json reply = Send(json{{"cmd", "set_time"}, {"local", local}}.dump());
    EXPECT_FALSE(reply["ok"]) << local;
  }
  EXPECT_TRUE(Send(R"({"cmd":"set_time","local":"2030-06-18T05:41:47"})")["ok"]);
  // No frame runs between the two commands, so the clock still reads the very second that was set.
  EXPECT_EQ(Send(R"({"cmd":"state"})")["now"], "2030-06-18T05:41:47");
}

TEST_F(DriverTest, StoredNumbersOutsideTheStoredTypesAreRefused) {
  // The first two are 2^64 - 1 and 2^63, the latter one above the largest signed 64-bit integer.
  // The other two lie outside a 32-bit float, which ends near 3.4e38.
  const RefusedCase refused[] = {
      {R"({"cmd":"storage","op":"set","key":"n","value":18446744073709551615})", "64 bits"},
      {R"({"cmd":"storage","op":"set","key":"n","value":9223372036854775808})", "64 bits"},
      {R"({"cmd":"storage","op":"set","key":"n","value":1e300})", "32 bits"},
      {R"({"cmd":"storage","op":"set","key":"n","value":-3.5e38})", "32 bits"},
  };
  for (const RefusedCase& c : refused) {
    json reply = Send(c.line);
    EXPECT_FALSE(reply["ok"]) << c.line;
    EXPECT_NE(reply.value("error", "").find(c.error), std::string::npos) << c.line << reply;
    EXPECT_TRUE(Send(R"({"cmd":"storage","op":"get","key":"n"})")["value"].is_null()) << c.line;
  }
  EXPECT_TRUE(Send(R"({"cmd":"storage","op":"set","key":"n","value":9223372036854775807})")["ok"]);
  // 2^63 - 1 has to come back exactly; on a way through a double it would be rounded up to 2^63.
  EXPECT_EQ(Send(R"({"cmd":"storage","op":"get","key":"n"})")["value"], 9223372036854775807);
  EXPECT_TRUE(Send(R"({"cmd":"storage","op":"set","key":"f","value":-1.5})")["ok"]);
  // -1.5 has an exact binary form, so == holds after storage as a 32-bit float; 0.1 would come
  // back slightly different.
  EXPECT_EQ(Send(R"({"cmd":"storage","op":"get","key":"f"})")["value"], -1.5);
}

TEST_F(DriverTest, StoredTextWithInvalidBytesIsReadBackRepaired) {
  // Stored past the driver, which refuses such bytes in a command.
  PrefsUtil::SetString("cell", "gold \xFF");
  EXPECT_EQ(Send(R"({"cmd":"storage","op":"get","key":"cell"})")["value"], "gold \xEF\xBF\xBD");
}

TEST_F(DriverTest, StateHasTheWindowsAndTheRecordBeforeAnyFrame) {
  json state = Send(R"({"cmd":"state"})");
  EXPECT_EQ(state["frame"], 0);
  EXPECT_TRUE(state["gameData"].is_object()) << state.dump();
  // The loading window may be open or still waiting at frame 0, so windows and queue are searched
  // together.
  EXPECT_NE((state["windows"].dump() + state["queue"].dump()).find("UI_Loading"), std::string::npos)
      << state.dump();
}

// Puts test nodes straight under the prompt layer, so a tap reaches one by the path
// PromptLayerParent/ and its name. A node added later lies above an earlier one of the same size,
// which the blocker test uses.
class DriverTapTest : public DriverTest {
 protected:
  // A 400 x 400 node with an image (a raycast target) in the middle of the prompt layer.
  engine::GameObject* AddPad(const std::string& name) {
    engine::GameObject& layer =
        UIManager::Instance().GetLayerParent(UILayer::PromptLayer)->gameObject();
    engine::GameObject* pad = layer.CreateChild(name);
    pad->transform().SetSizeDelta({400, 400});
    pad->AddComponent<engine::Image>();
    return pad;
  }
};

TEST_F(DriverTapTest, NodeWithoutAClickHandlerCanBeTapped) {
  game_.Frames(1);
  AddPad("Plain");
  json reply = Send(R"({"cmd":"tap","path":"PromptLayerParent/Plain"})");
  EXPECT_EQ(reply, (json{{"ok", true}, {"hit", "Plain"}}));
}

TEST_F(DriverTapTest, BlockerThatTakesTheClickIsNamed) {
  game_.Frames(1);
  int clicks = 0;
  engine::UIEventListener::Get(*AddPad("Under")).onClick =
      [&](engine::GameObject&, const engine::PointerEventData&) { ++clicks; };
  AddPad("Cover");  // a later sibling: on top, and without a click handler
  json reply = Send(R"({"cmd":"tap","path":"PromptLayerParent/Under"})");
  EXPECT_FALSE(reply["ok"]);
  EXPECT_EQ(reply.value("error", ""), "Cover takes the click");
  EXPECT_EQ(clicks, 0);
}

TEST_F(DriverTapTest, TapReachesTheClickHandlerThroughTheRouting) {
  game_.Frames(1);
  int clicks = 0;
  engine::UIEventListener::Get(*AddPad("Button")).onClick =
      [&](engine::GameObject&, const engine::PointerEventData&) { ++clicks; };
  EXPECT_EQ(Send(R"({"cmd":"tap","path":"PromptLayerParent/Button"})"),
            (json{{"ok", true}, {"hit", "Button"}}));
  EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

// The commands that steer the local services, as a tester uses them from outside.
TEST_F(DriverTest, AdInventoryAndTheShowingAdAreSteeredAndReported) {
  Send(R"({"cmd":"advance","seconds":1.5})");
  json ads = Send(R"({"cmd":"state"})")["ads"];
  EXPECT_EQ(ads["rewardedReady"], true);
  EXPECT_EQ(ads["showing"], nullptr);
  EXPECT_EQ(Send(R"({"cmd":"ad","action":"finish"})")["error"], "no full-screen ad is showing");
  EXPECT_FALSE(Send(R"({"cmd":"ads","rewarded":"sometimes"})")["ok"]);

  AdShowHelper::ShowRewarded([] {}, "游戏获取锤子道具");
  Send(R"({"cmd":"frames","n":2})");
  EXPECT_EQ(Send(R"({"cmd":"state"})")["ads"]["showing"], "rewarded");
  // Set while the ad is showing: it does not end that ad, but the load that follows its close
  // fails.
  EXPECT_TRUE(Send(R"({"cmd":"ads","rewarded":"fail"})")["ok"]);
  EXPECT_TRUE(Send(R"({"cmd":"ad","action":"close"})")["ok"]);
  Send(R"({"cmd":"advance","seconds":3})");
  ads = Send(R"({"cmd":"state"})")["ads"];
  EXPECT_EQ(ads["showing"], nullptr);
  EXPECT_EQ(ads["rewardedReady"], false) << "the reload after the close fails now";
  EXPECT_GE(ads["retryR"].get<int>(), 1);
}

TEST_F(DriverTest, TheAdsCloseButtonIsTappedAndNamedByItsPathFromTheAdsCanvas) {
  Send(R"({"cmd":"advance","seconds":1.5})");
  AdShowHelper::ShowRewarded([] {}, "游戏获取锤子道具");
  Send(R"({"cmd":"advance","seconds":5.5})");
  json tap = Send(R"({"cmd":"tap","path":"AdNetworkCanvas/AdOverlay/CloseBtn"})");
  // A hit on the ads' own canvas is reported by its full path, while the tap tests above get just
  // the node's name.
  EXPECT_EQ(tap["hit"], "AdNetworkCanvas/AdOverlay/CloseBtn") << tap.dump();
  Send(R"({"cmd":"frames","n":2})");
  EXPECT_EQ(Send(R"({"cmd":"state"})")["ads"]["showing"], nullptr);
}

TEST_F(DriverTest, AnAttributionAnswerTurnsPackBOnAndTheEventsListIt) {
  Send(R"({"cmd":"frames","n":1})");
  EXPECT_FALSE(Send(R"({"cmd":"attribution"})")["ok"]);
  EXPECT_TRUE(Send(R"({"cmd":"attribution","status":"Non-organic"})")["ok"]);
  EXPECT_EQ(Send(R"({"cmd":"state"})")["packB"], true);
  Send(R"({"cmd":"advance","seconds":0.5})");
  json events = Send(R"({"cmd":"events"})")["events"];
  bool statistics = false, attribution = false;
  // Starts at -1 so that the first event is expected at index 0; afterwards it holds the index of
  // the last event seen.
  int64_t last = -1;
  for (const json& e : events) {
    EXPECT_EQ(e["index"].get<int64_t>(), last + 1) << "a running index";
    last = e["index"];
    statistics |= e["kind"] == "statistics" && e["name"] == "packb";
    attribution |= e["kind"] == "attribution" && e["name"] == "af_packb";
  }
  EXPECT_TRUE(statistics);
  EXPECT_TRUE(attribution);
  // "since" includes the index it names, so asking from the last one gives back just that event. A
  // client that wants only new events asks from last + 1.
  json later = Send(R"({"cmd":"events","since":)" + std::to_string(last) + "}")["events"];
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0]["index"], last);
}

}  // namespace
