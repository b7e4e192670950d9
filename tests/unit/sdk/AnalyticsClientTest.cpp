/*
 * Follows analytics events from Track through the client's buffer into an SQLite log, and from
 * there to an upload server. Flush or the client's destruction moves buffered events to the log,
 * and the uploader takes them out of the pending count when the server accepts them. Tests read
 * the log through a second connection, so they see what is on disk and not the client's memory.
 * Several clients on one directory stand for successive runs of the game.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/JsonReader.h"
#include "engine/platform/HeadlessPlatform.h"
#include "sdk/AnalyticsClient.h"
#include "sdk/AnalyticsEventStore.h"
#include "sdk/AnalyticsUploader.h"
#include "sdk/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

namespace {

using Json = nlohmann::ordered_json;

class AnalyticsClientTest : public ::testing::Test {
 protected:
  // Calls share dir_, so a client made after another has been destroyed continues the same log, as
  // the next run would.
  std::unique_ptr<AnalyticsClient> MakeClient(SdkSettings::Analytics settings = {}) {
    return std::make_unique<AnalyticsClient>(settings, dir_.path(), http_, sent_);
  }

  // What another process reading the data directory would see.
  std::vector<AnalyticsEvent> LoggedEvents() {
    // A log that cannot be opened fails the test through EXPECT and yields an empty list. ASSERT
    // cannot be used here because it returns without a value.
    std::string error;
    auto reader = AnalyticsEventStore::OpenExisting(dir_.path() / "events.sqlite", error);
    EXPECT_TRUE(reader) << error;
    std::vector<AnalyticsEvent> events;
    if (reader)
      reader->Read(
          {}, [&](const AnalyticsEvent& event) { events.push_back(event); }, error);
    return events;
  }

  static std::vector<std::string> Names(const std::vector<AnalyticsEvent>& events) {
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : events) names.push_back(event.name);
    return names;
  }

  // Clients are locals of the tests, so they are gone before these members are destroyed and the
  // directory is still there when a client writes its last events.
  engine::Engine engine_{std::make_unique<engine::HeadlessPlatform>()};
  TempDir dir_;
  HttpClient http_;
  ServiceEventLog sent_;
};

TEST_F(AnalyticsClientTest, FlushedEventsAreInTheLogWithTheirPropertiesAndTime) {
  auto client = MakeClient();
  client->SetSuperProperties(Json{{"channel", "GP"}, {"group_id", "A"}});
  client->Track("open", Json{{"total_gold", 10}, {"group_id", "A"}});
  // Merges into the earlier super properties: group_id changes to B and channel stays. The event
  // tracked before this call keeps A, so the values are fixed when an event is tracked and not
  // when it is flushed.
  client->SetSuperProperties(Json{{"group_id", "B"}});
  client->Track("ninebox", Json{{"id", 1}});
  client->Flush();

  std::vector<AnalyticsEvent> events = LoggedEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].id, 1);
  EXPECT_EQ(events[1].id, 2);
  EXPECT_EQ(events[0].name, "open");
  EXPECT_EQ(events[0].properties, (Json{{"total_gold", 10}, {"group_id", "A"}}));
  EXPECT_EQ(events[0].superProperties, (Json{{"channel", "GP"}, {"group_id", "A"}}));
  EXPECT_EQ(events[1].superProperties, (Json{{"channel", "GP"}, {"group_id", "B"}}));
  // No frame has run, so this is the time at which the headless platform's clock starts.
  EXPECT_EQ(events[0].time, "2027-01-01T09:00:00");
  EXPECT_FALSE(events[0].uploaded);
}

// The log can be opened while the client runs and shows no buffered event. Destroying the client
// writes what is left, which is how packb gets there without a Flush.
TEST_F(AnalyticsClientTest, OnlyFlushedEventsReachTheLogWhileTheClientRuns) {
  auto client = MakeClient();
  client->Track("open", Json::object());
  EXPECT_TRUE(LoggedEvents().empty());
  EXPECT_EQ(client->bufferedCount(), 1u);
  client->Flush();
  client->Track("packb", Json::object());
  EXPECT_EQ(Names(LoggedEvents()), std::vector<std::string>{"open"});
  client.reset();
  EXPECT_EQ(Names(LoggedEvents()), (std::vector<std::string>{"open", "packb"}));
}

// The entry is there right after Track, with no flush and no frame in between.
TEST_F(AnalyticsClientTest, EveryTrackedEventIsRecordedAsSentWithItsProperties) {
  auto client = MakeClient();
  client->Track("stage_end", Json{{"id", 2}, {"total_crash", 150}});
  ASSERT_EQ(sent_.entries().size(), 1u);
  const ServiceEventLog::Entry& entry = sent_.entries()[0];
  EXPECT_EQ(entry.kind, ServiceEventLog::Kind::kStatistics);
  EXPECT_EQ(entry.name, "stage_end");
  EXPECT_EQ(entry.properties, (nlohmann::json{{"id", 2}, {"total_crash", 150}}));
}

// An array is dropped before it reaches the buffer. The byte FF is not valid UTF-8, which JSON
// text must be, so it is replaced by U+FFFD, the bytes EF BF BD.
TEST_F(AnalyticsClientTest, PropertiesThatAreNoObjectAreRefusedAndBadTextIsRepaired) {
  auto client = MakeClient();
  client->Track("open", Json::array({1, 2}));
  EXPECT_EQ(client->bufferedCount(), 0u);
  client->Track("newbie_id", Json{{"id", std::string("ab\xff")}});
  client->Flush();
  std::vector<AnalyticsEvent> events = LoggedEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].properties["id"], "ab\xEF\xBF\xBD");
}

// Within the first run the second TrackFirst is refused even before a flush; in the second run the
// refusal has to come from what is stored in the directory. app_install follows the same rule,
// while app_start and app_end appear once for each run.
TEST_F(AnalyticsClientTest, OncePerInstallEventsAreTrackedOnceAcrossRuns) {
  auto first = MakeClient();
  EXPECT_TRUE(first->TrackFirst("USER_FIRST", Json{{"total_gold", 0}}));
  EXPECT_FALSE(first->TrackFirst("USER_FIRST", Json{{"total_gold", 5}}));
  first->EnableAutoTrack(AnalyticsClient::kAllAutoTrack);
  first->Flush();
  first.reset();

  auto second = MakeClient();
  EXPECT_FALSE(second->TrackFirst("USER_FIRST", Json{{"total_gold", 0}}));
  second->EnableAutoTrack(AnalyticsClient::kAllAutoTrack);
  second.reset();

  EXPECT_EQ(Names(LoggedEvents()),
            (std::vector<std::string>{"USER_FIRST", "app_install", "app_start", "app_end",
                                      "app_start", "app_end"}));
}

// Copies the log of a running client, so the copy has a start without an end, as after a kill. The
// original client then ends normally in its own directory without touching the copy.
TEST_F(AnalyticsClientTest, ARunThatNeverEndedIsReportedAsACrashByTheNext) {
  TempDir killed;
  {
    auto client = MakeClient();
    client->EnableAutoTrack(AnalyticsClient::kAllAutoTrack);
    // What a kill leaves on disk: the log and its journal as they are while the run goes on.
    for (const char* file : {"events.sqlite", "events.sqlite-wal"})
      std::filesystem::copy_file(dir_.path() / file, killed.path() / file);
  }
  // Still running when the log is read below, which is why the expected list ends with app_start
  // and has no app_end.
  AnalyticsClient next({}, killed.path(), http_, sent_);
  next.EnableAutoTrack(AnalyticsClient::kAllAutoTrack);
  next.Flush();

  std::string error;
  auto reader = AnalyticsEventStore::OpenExisting(killed.path() / "events.sqlite", error);
  ASSERT_TRUE(reader) << error;
  std::vector<AnalyticsEvent> events;
  reader->Read(
      {}, [&](const AnalyticsEvent& event) { events.push_back(event); }, error);
  EXPECT_EQ(Names(events),
            (std::vector<std::string>{"app_install", "app_start", "app_crash", "app_start"}));
  EXPECT_EQ(events[2].properties, (Json{{"previous_start", "2027-01-01T09:00:00"}}));
}

// Merges key by key: the second call replaces group_id and leaves level as it was. The profile is
// in the store without a flush.
TEST_F(AnalyticsClientTest, UserPropertiesAreMergedIntoTheStoredProfile) {
  auto client = MakeClient();
  client->SetUserProperties(Json{{"group_id", "A"}, {"level", 1}});
  client->SetUserProperties(Json{{"group_id", "B"}});
  ASSERT_TRUE(client->store());
  EXPECT_EQ(client->store()->UserProperties(), (Json{{"group_id", "B"}, {"level", 1}}));
}

TEST_F(AnalyticsClientTest, WithoutADataDirectoryTheLogIsKeptInMemory) {
  AnalyticsClient client({}, "", http_, sent_);
  client.Track("open", Json::object());
  client.Flush();
  ASSERT_TRUE(client.store());
  EXPECT_EQ(client.store()->PendingUploadCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "events.sqlite"));
}

// The upload runs against a local server in real time while the frames advance the virtual
// clock; the bound only keeps a broken client from hanging the test.
class AnalyticsUploadTest : public AnalyticsClientTest {
 protected:
  // Each frame sleeps for at least a millisecond, so giving up takes 20 seconds of real time or
  // more.
  static constexpr int kFrameBound = 20000;

  SdkSettings::Analytics Settings() {
    SdkSettings::Analytics settings;
    settings.uploadUrl = server_.Url("/events");
    // With batches of two, three events need two requests.
    settings.batchSize = 2;
    return settings;
  }

  // Frames until the condition holds; the number of frames it took.
  int FramesUntil(const std::function<bool()>& condition) {
    int frames = 0;
    while (!condition() && frames < kFrameBound) {
      engine_.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ++frames;
    }
    EXPECT_TRUE(condition()) << "gave up after " << frames << " frames";
    return frames;
  }

  static std::vector<int64_t> UploadedIds(const LocalHttpServer::Request& request) {
    std::string error;
    auto body = engine::JsonReader::Parse<Json>(request.body, error);
    EXPECT_TRUE(body && body->is_array()) << error;
    std::vector<int64_t> ids;
    if (body && body->is_array())
      for (const Json& event : *body) ids.push_back(event.value("id", int64_t{0}));
    return ids;
  }

  LocalHttpServer server_;
};

// The server fails the first batch twice and then accepts. Events 1 and 2 go out again unchanged
// while event 3 waits behind them, so the four requests carry {1, 2} three times and then {3}.
// Success also resets the failure count.
TEST_F(AnalyticsUploadTest, BatchesLeaveTheQueueOnlyOnA2xxAnswerAndFailuresAreRetriedLater) {
  server_.Answer("/events", 503, "busy");
  auto client = MakeClient(Settings());
  for (const char* name : {"open", "packb", "ninebox"}) client->Track(name, Json::object());
  client->Flush();
  const AnalyticsUploader* uploader = client->uploader();
  ASSERT_TRUE(uploader);

  FramesUntil([&] { return uploader->failuresInARow() == 1; });
  ASSERT_EQ(server_.requests().size(), 1u);
  EXPECT_EQ(server_.requests()[0].method, "POST");
  EXPECT_EQ(UploadedIds(server_.requests()[0]), (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(client->store()->PendingUploadCount(), 3);
  EXPECT_EQ(uploader->retryDelaySeconds(), 2);

  // The next try waits the back-off (2 s of frame time), then doubles it on a second failure.
  int frames = FramesUntil([&] { return uploader->failuresInARow() == 2; });
  // Two seconds at 60 frames each are 120 frames; one less is allowed for the frame in which the
  // failure was noticed.
  EXPECT_GE(frames, 2 * 60 - 1);
  EXPECT_EQ(server_.requests().size(), 2u);
  EXPECT_EQ(uploader->retryDelaySeconds(), 4);

  server_.Answer("/events", 200, "{}");
  FramesUntil([&] { return client->store()->PendingUploadCount() == 0; });
  ASSERT_EQ(server_.requests().size(), 4u);
  EXPECT_EQ(UploadedIds(server_.requests()[2]), (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(UploadedIds(server_.requests()[3]), (std::vector<int64_t>{3}));
  EXPECT_EQ(uploader->failuresInARow(), 0);
  for (const AnalyticsEvent& event : LoggedEvents()) EXPECT_TRUE(event.uploaded) << event.name;
}

TEST_F(AnalyticsUploadTest, EventsLoggedInEarlierRunsAreSentByTheNext) {
  // The temporary client is destroyed at the end of this statement, which writes the event. It has
  // no upload address, so the event is still pending for the next client, which sends both in a
  // single batch of two.
  MakeClient()->Track("open", Json::object());
  server_.Answer("/events", 204, "");
  auto client = MakeClient(Settings());
  client->Track("packb", Json::object());
  client->Flush();
  FramesUntil([&] { return client->store()->PendingUploadCount() == 0; });
  ASSERT_EQ(server_.requests().size(), 1u);
  EXPECT_EQ(UploadedIds(server_.requests()[0]), (std::vector<int64_t>{1, 2}));
}

TEST(AnalyticsUploaderTest, TheRetryWaitDoublesUpToFiveMinutes) {
  // Reached through a client whose server refuses every connection.
  engine::Engine engine(std::make_unique<engine::HeadlessPlatform>());
  HttpClient http;
  ServiceEventLog sent;
  SdkSettings::Analytics settings;
  settings.uploadUrl = "http://127.0.0.1:9/events";
  AnalyticsClient client(settings, "", http, sent);
  client.Track("open", Json::object());
  client.Flush();
  const AnalyticsUploader& uploader = *client.uploader();
  std::vector<double> delays;
  // Ten failures need the waits 2 + 4 + ... + 256 + 300 = 810 s between them, which is 48600
  // frames, plus those spent on the attempts themselves. The bound leaves ample room for that.
  for (int frames = 0; delays.size() < 10 && frames < 400000; ++frames) {
    int before = uploader.failuresInARow();
    engine.Tick();
    // The wait is read on the tick in which the failure count changes. The ninth would be 512 s
    // and is held at 300.
    if (uploader.failuresInARow() != before) delays.push_back(uploader.retryDelaySeconds());
  }
  EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 64, 128, 256, 300, 300}));
}

}  // namespace
