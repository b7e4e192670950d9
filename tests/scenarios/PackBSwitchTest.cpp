// The pack-B switch across runs: the attribution answer and the remote switch during and after
// the loading screen, the statistics they send, and remote answers that cannot be used.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/device/GameUtil.h"
#include "core/save/PrefsUtil.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "monetisation/AppsFlyerManager.h"
#include "monetisation/GameSet.h"
#include "monetisation/PackBManager.h"
#include "monetisation/PushManager.h"
#include "sdk/AttributionClient.h"
#include "sdk/HttpClient.h"
#include "sdk/PushClient.h"
#include "sdk/SdkServices.h"
#include "support/GameHarness.h"
#include "support/LocalHttpServer.h"

namespace {

// Shared by the server's answers and the URL in Options, so an answer set under this path is the
// one the game's request meets.
constexpr const char* kSwitchPath = "/switch";
// The flag counts only at "data"."status"; the cases of
// UnusableRemoteAnswersChangeNothingAndSayWhy show that a top-level "status" or an empty "data" is
// refused.
constexpr const char* kSwitchOff = R"({"data":{"status":false}})";
constexpr const char* kSwitchOn = R"({"data":{"status":true}})";

// GoogleTest builds a new fixture for each test, so server_ starts with an empty request list and
// the request counts below belong to one test alone. A test that wants another remote answer must
// set it before it constructs its GameHarness, because the game asks while it loads.
class PackBSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Logged searches from index 0, so lines kept from an earlier test would otherwise satisfy it.
    engine::Log::ClearKeptLines();
    server_.Answer(kSwitchPath, 200, kSwitchOff);
  }

  // A game whose remote switch is the local server and whose attribution answers `status` after
  // `delay` seconds (nothing: never).
  GameOptions Options(std::optional<std::string> status, double delay = 1.0) {
    GameOptions options = GameHarness::Defaults();
    // The game fills the three placeholders itself; the first test expects "chipmerge", the
    // escaped app version and "android" in that order.
    options.sdk.remoteSwitch.url = server_.Url(std::string(kSwitchPath) + "?bi={0}&v={1}&p={2}");
    // A short limit lets the slow case reach its timeout while the loading screen is still
    // running.
    options.sdk.remoteSwitch.timeoutSeconds = 0.5;
    options.sdk.attribution.status = std::move(status);
    options.sdk.attribution.delaySeconds = delay;
    return options;
  }

  // Runs frames for `seconds` of game time. While a request is under way each frame also lets a
  // little real time pass, since the server answers in real time.
  static void Play(GameHarness& game, double seconds) {
    // The frame count is seconds times 60 with the fraction cut off: 15.5 gives 930 frames, 0.2
    // gives 12.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      game.Frames(1);
      // Without the pause, hundreds of frames could pass in a few real milliseconds and loading
      // could end before the local server had answered. The pause is skipped when nothing is
      // pending, which keeps long plays quick.
      if (SdkServices::Current().http().pendingCount() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  static bool LoadingOpen() { return UIManager::Instance().IsLoaded("UI_Loading"); }

  // The names of the statistics events "packb" and "packc" sent in this run, in order.
  static std::vector<std::string> PackBEvents() {
    std::vector<std::string> names;
    for (const auto& entry : SdkServices::Current().sentEvents().entries())
      if (entry.kind == ServiceEventLog::Kind::kStatistics &&
          (entry.name == "packb" || entry.name == "packc"))
        names.push_back(entry.name);
    return names;
  }

  // Matches a part of a line, so a caller passes just the telling words of a message and not its
  // full text.
  static bool Logged(const std::string& text) {
    for (const auto& line : engine::Log::LinesSince(0))
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }

  // Reads the saved flag, which decides the next start. PackBManager::IsPackB answers for the
  // current run, and the two differ after a late answer or in test mode, so the tests check both.
  static bool StoredPackB() { return PrefsUtil::GetBool(PackBManager::kPackBKey); }

  // Owned by the fixture while each GameHarness is a local of the test body, so the server
  // outlives the games that send requests to it.
  LocalHttpServer server_;
};

TEST_F(PackBSwitchTest, AnOrganicInstallWithTheRemoteSwitchOffStaysAAndAsksAgainNextStart) {
  GameHarness game(Options("Organic"));
  Play(game, 3);
  EXPECT_FALSE(LoadingOpen()) << "the organic answer speeds the bar up";
  EXPECT_TRUE(PackBManager::Instance().IsSetOver());
  EXPECT_FALSE(PackBManager::Instance().IsPackB());
  EXPECT_FALSE(StoredPackB());
  // A real answer has arrived, which is not the same as pack B: "Organic" sets this too and leaves
  // the stored flag false.
  EXPECT_TRUE(PackBManager::Instance().HasRealSet());
  EXPECT_EQ(AppsFlyerManager::CurResult.value(), "Organic");
  EXPECT_TRUE(PackBEvents().empty());
  EXPECT_FALSE(PushManager::Instance().HasInit());

  auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].target,
            "/switch?bi=chipmerge&v=" + HttpClient::EscapeQueryValue(GameUtil::AppVersion()) +
                "&p=android");

  // The stored flag is still false after the first run, so the restarted game has to ask again.
  // The server keeps counting across the restart, hence 2 and not 1.
  game.Restart();
  Play(game, 3);
  EXPECT_EQ(server_.requests().size(), 2u) << "pack A asks the remote switch at every start";
  EXPECT_FALSE(PackBManager::Instance().IsPackB());
}

TEST_F(PackBSwitchTest, ANonOrganicAnswerDuringLoadingMakesThisRunBAndSendsPackBOnce) {
  GameHarness game(Options("Non-organic"));
  // 54 frames, just short of the attribution answer due at 1.0 seconds; the 12 frames that follow
  // bring the total to 66 and carry the game past it.
  Play(game, 0.9);
  EXPECT_FALSE(PackBManager::Instance().IsPackB());
  Play(game, 0.2);
  EXPECT_TRUE(StoredPackB());
  // The answer is stored while the loading screen is still open, so the run is not yet frozen and
  // can still become pack B.
  EXPECT_TRUE(LoadingOpen());
  Play(game, 1.5);
  EXPECT_FALSE(LoadingOpen()) << "the bar jumped to the fast speed";
  EXPECT_TRUE(PackBManager::Instance().IsSetOver());
  EXPECT_TRUE(PackBManager::Instance().IsPackB());
  EXPECT_EQ(AppsFlyerManager::CurResult.value(), "Non-organic");
  EXPECT_EQ(PackBEvents(), std::vector<std::string>{"packb"});
  EXPECT_TRUE(PushManager::Instance().HasInit());
  EXPECT_TRUE(SdkServices::Current().push().started());
  // Plays on well after the decision to show that the event is not sent a second time.
  Play(game, 5);
  EXPECT_EQ(PackBEvents(), std::vector<std::string>{"packb"});
}

TEST_F(PackBSwitchTest, ALateAnswerKeepsThisRunASendsBothEventsAndMakesTheNextRunB) {
  GameHarness game(Options(std::nullopt));
  // With no attribution answer the bar runs at its slow speed, so this waits about 15 seconds
  // where the tests with an early answer need three or less.
  Play(game, 15.5);
  ASSERT_FALSE(LoadingOpen());
  ASSERT_FALSE(PackBManager::Instance().IsPackB());

  SdkServices::Current().attribution().DeliverAnswer("Non-organic");
  EXPECT_TRUE(StoredPackB());
  EXPECT_FALSE(PackBManager::Instance().IsPackB()) << "this run stays frozen as pack A";
  // "packb" marks the install's switch to pack B. "packc" joins it here, where the answer came
  // after loading; the tests with an answer during loading expect "packb" alone.
  EXPECT_EQ(PackBEvents(), (std::vector<std::string>{"packb", "packc"}));
  EXPECT_FALSE(PushManager::Instance().HasInit()) << "push waits for a pack-B run";
  EXPECT_FALSE(SdkServices::Current().push().started());

  // Taken before the restart, so the later comparison shows that the pack-B run added no request,
  // however many the first run made.
  size_t asked = server_.requests().size();
  game.Restart();
  // Six frames are enough, since the stored flag settles the pack without waiting for any answer.
  Play(game, 0.1);
  EXPECT_TRUE(PackBManager::Instance().IsPackB());
  EXPECT_TRUE(PushManager::Instance().HasInit()) << "started with the next run";
  Play(game, 16);
  EXPECT_EQ(server_.requests().size(), asked) << "a pack-B install asks no remote switch";
  EXPECT_TRUE(PackBManager::Instance().IsPackB());
  EXPECT_TRUE(PackBEvents().empty()) << "the pack-B event went once per install";
}

TEST_F(PackBSwitchTest, TheRemoteSwitchOnDuringLoadingMakesThisRunB) {
  // Set before the harness exists, because the request goes out during loading. Attribution stays
  // silent in this test, so the remote switch alone can bring pack B.
  server_.Answer(kSwitchPath, 200, kSwitchOn);
  GameHarness game(Options(std::nullopt));
  Play(game, 15.5);
  EXPECT_FALSE(LoadingOpen());
  EXPECT_TRUE(PackBManager::Instance().IsPackB());
  EXPECT_TRUE(Logged("PackB: remote switch says on"));
  EXPECT_EQ(PackBEvents(), std::vector<std::string>{"packb"});
}

TEST_F(PackBSwitchTest, WithTheTestModeOnTheToggleDecidesAtEveryReadAndNothingIsSent) {
  GameHarness game(Options("Organic"));
  // The test mode has to be on for the second toggle to decide; the organic answer that arrives
  // after one second does not override it.
  GameSet::SetIsTestMode(true);
  GameSet::SetIsABTestMode(true);
  EXPECT_TRUE(PackBManager::Instance().IsPackB());
  Play(game, 3);
  ASSERT_TRUE(PackBManager::Instance().IsSetOver());
  EXPECT_TRUE(PackBManager::Instance().IsPackB());
  // The pack follows the toggle even after IsSetOver is true, unlike a normal run, whose pack
  // stays frozen from then on.
  GameSet::SetIsABTestMode(false);
  EXPECT_FALSE(PackBManager::Instance().IsPackB());
  GameSet::SetIsABTestMode(true);
  EXPECT_TRUE(PackBManager::Instance().IsPackB());
  EXPECT_TRUE(PackBEvents().empty());
  EXPECT_FALSE(StoredPackB());
}

TEST_F(PackBSwitchTest, ConversionDataWithoutAStatusIsNoAnswer) {
  GameHarness game(Options(std::nullopt));
  Play(game, 0.5);
  // The conversion data is handed straight to the receiving component, which allows malformed
  // texts that the attribution settings of Options do not offer.
  engine::GameObject* object = engine::Engine::Current().scene().Find("AppsFlyerObject");
  ASSERT_NE(object, nullptr);
  auto* receiver = object->GetComponent<AppsFlyerManager>();
  ASSERT_NE(receiver, nullptr);
  // Four ways to lack a status: text that does not parse, a missing key, a null and an empty
  // string. None may count as an answer, or a broken reply would settle the pack.
  for (const char* data : {"not json", "{}", R"({"af_status":null})", R"({"af_status":""})"}) {
    receiver->onConversionDataSuccess(data);
    EXPECT_FALSE(StoredPackB()) << data;
    EXPECT_FALSE(PackBManager::Instance().HasRealSet()) << data;
    EXPECT_EQ(AppsFlyerManager::CurResult.value(), "") << data;
  }
  // A usable answer is still accepted after the four bad ones, so rejecting data does not close
  // the receiver.
  receiver->onConversionDataSuccess(R"({"af_status":"Organic"})");
  EXPECT_TRUE(PackBManager::Instance().HasRealSet());
  EXPECT_FALSE(StoredPackB());
}

TEST_F(PackBSwitchTest, UnusableRemoteAnswersChangeNothingAndSayWhy) {
  // `answer` prepares the server for one case and `reason` is the part of the log line that must
  // explain the refusal.
  struct Case {
    const char* name;
    std::function<void(LocalHttpServer&)> answer;
    const char* reason;
  };
  // Several bodies would mean "on" if read carelessly: the 500 answer and the slow one carry
  // kSwitchOn, and the "no data" case has a true status at the wrong level. Pack A at the end
  // therefore shows that the status code, the time limit and the shape are all checked.
  const std::vector<Case> cases = {
      {"server error", [](LocalHttpServer& s) { s.Answer(kSwitchPath, 500, kSwitchOn); },
       "HTTP status 500"},
      {"not JSON", [](LocalHttpServer& s) { s.Answer(kSwitchPath, 200, "<html>on</html>"); },
       "no JSON"},
      {"no data", [](LocalHttpServer& s) { s.Answer(kSwitchPath, 200, R"({"status":true})"); },
       "no \"data\""},
      {"no status", [](LocalHttpServer& s) { s.Answer(kSwitchPath, 200, R"({"data":{}})"); },
       "no \"data\".\"status\""},
      {"slow", [](LocalHttpServer& s) { s.AnswerSlowly(kSwitchPath, 30, 200, kSwitchOn); },
       "timed out"},
      {"endless", [](LocalHttpServer& s) { s.AnswerEndlessly(kSwitchPath); }, "larger than"},
      {"garbage", [](LocalHttpServer& s) { s.AnswerGarbage(kSwitchPath); }, "request failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that a reason logged by an earlier case cannot pass for this one.
    engine::Log::ClearKeptLines();
    c.answer(server_);
    // Attribution never answers here, which leaves the remote reply as the only possible source of
    // a change.
    GameHarness game(Options(std::nullopt));
    Play(game, 15.5);
    EXPECT_FALSE(LoadingOpen()) << "frames kept running";
    EXPECT_FALSE(PackBManager::Instance().IsPackB());
    EXPECT_FALSE(StoredPackB());
    EXPECT_TRUE(Logged(c.reason));
    // The slow and the endless answers must be given up as well, not left pending behind the game.
    EXPECT_EQ(SdkServices::Current().http().pendingCount(), 0u);
  }
}

}  // namespace
