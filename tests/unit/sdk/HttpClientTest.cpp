#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "sdk/HttpClient.h"
#include "support/LocalHttpServer.h"

namespace {

// Frames are driven with a short real pause each, since the server and libcurl run in real time;
// the bound only keeps a broken client from hanging the test.
constexpr int kFrameBound = 20000;

class HttpClientTest : public ::testing::Test {
 protected:
  struct Outcome {
    std::optional<HttpResponse> response;
    int calls = 0;
    int frames = 0;  // frames driven until the answer came
  };

  void Frame() {
    engine_.Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // Sends the request and drives frames until its callback ran.
  Outcome SendAndWait(HttpRequest request) {
    auto outcome = std::make_shared<Outcome>();
    client_.Send(std::move(request), [outcome](const HttpResponse& response) {
      outcome->response = response;
      ++outcome->calls;
    });
    EXPECT_EQ(outcome->calls, 0) << "the callback ran inside Send";
    while (outcome->calls == 0 && outcome->frames < kFrameBound) {
      Frame();
      ++outcome->frames;
    }
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(client_.pendingCount(), 0u);
    return *outcome;
  }

  static HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
  }

  engine::Engine engine_{std::make_unique<engine::HeadlessPlatform>()};
  LocalHttpServer server_;
  HttpClient client_;
};

TEST_F(HttpClientTest, EveryCompleteAnswerIsOkWithItsStatusAndBody) {
  struct Case {
    const char* path;
    int status;
    const char* body;
  };
  for (const Case& c : {Case{"/ok", 200, R"({"data":{"status":true}})"}, Case{"/gone", 404, "nope"},
                        Case{"/broken", 500, "oops"}}) {
    server_.Answer(c.path, c.status, c.body);
    Outcome outcome = SendAndWait(Get(server_.Url(c.path)));
    ASSERT_TRUE(outcome.response) << c.path;
    EXPECT_TRUE(outcome.response->ok) << c.path << ": " << outcome.response->error;
    EXPECT_EQ(outcome.response->status, c.status);
    EXPECT_EQ(outcome.response->body, c.body);
  }
}

TEST_F(HttpClientTest, PostSendsItsBodyAndHeaders) {
  server_.Answer("/upload", 200, "{}");
  HttpRequest request = Get(server_.Url("/upload?batch=1"));
  request.method = "POST";
  request.body = R"([{"event":"open"}])";
  request.headers = {"Content-Type: application/json"};
  Outcome outcome = SendAndWait(request);
  ASSERT_TRUE(outcome.response && outcome.response->ok);

  auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/upload?batch=1");
  EXPECT_EQ(requests[0].body, request.body);
  EXPECT_NE(std::find(requests[0].headers.begin(), requests[0].headers.end(),
                      "Content-Type: application/json"),
            requests[0].headers.end());
}

TEST_F(HttpClientTest, FailuresSayWhy) {
  std::string refused_url;
  {
    LocalHttpServer gone;
    refused_url = gone.Url("/switch");
  }
  server_.AnswerSlowly("/slow", 30, 200, "late");
  server_.AnswerEndlessly("/endless");
  server_.Answer("/big", 200, std::string(2000, 'x'));
  server_.AnswerGarbage("/garbage");

  struct Case {
    std::string url;
    size_t maxBodyBytes;
    const char* reason;  // a part of the error text
  };
  for (const Case& c :
       {Case{refused_url, 65536, "onnect"}, Case{server_.Url("/slow"), 65536, "timed out"},
        Case{server_.Url("/endless"), 65536, "larger than 65536 bytes"},
        Case{server_.Url("/big"), 1000, "larger than 1000 bytes"},
        Case{server_.Url("/garbage"), 65536, ""}, Case{"file:///etc/passwd", 65536, "rotocol"},
        Case{"ftp://127.0.0.1/", 65536, "rotocol"}}) {
    HttpRequest request = Get(c.url);
    request.timeoutSeconds = 0.3;
    request.maxBodyBytes = c.maxBodyBytes;
    Outcome outcome = SendAndWait(request);
    ASSERT_TRUE(outcome.response) << c.url;
    EXPECT_FALSE(outcome.response->ok) << c.url;
    EXPECT_FALSE(outcome.response->error.empty()) << c.url;
    EXPECT_NE(outcome.response->error.find(c.reason), std::string::npos)
        << c.url << ": " << outcome.response->error;
  }
}

TEST_F(HttpClientTest, FramesGoOnWhileAnAnswerIsLate) {
  server_.AnswerSlowly("/slow", 0.5, 200, "late");
  Outcome outcome = SendAndWait(Get(server_.Url("/slow")));
  ASSERT_TRUE(outcome.response && outcome.response->ok);
  EXPECT_EQ(outcome.response->body, "late");
  // A frame that waited for the network would have taken the whole delay at once; frames of a
  // millisecond's pause each (or a few, on a busy machine) are many more.
  EXPECT_GT(outcome.frames, 5);
}

TEST_F(HttpClientTest, AnUnsupportedMethodFailsOnALaterFrame) {
  HttpRequest request = Get(server_.Url("/ok"));
  request.method = "PUT";
  Outcome outcome = SendAndWait(request);
  ASSERT_TRUE(outcome.response);
  EXPECT_FALSE(outcome.response->ok);
  EXPECT_NE(outcome.response->error.find("PUT"), std::string::npos);
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(HttpClientTest, CancelledAndDroppedRequestsNeverCallBack) {
  server_.AnswerSlowly("/slow", 0.1, 200, "late");
  int calls = 0;
  uint64_t cancelled =
      client_.Send(Get(server_.Url("/slow")), [&](const HttpResponse&) { ++calls; });
  auto dropping = std::make_unique<HttpClient>();
  dropping->Send(Get(server_.Url("/slow")), [&](const HttpResponse&) { ++calls; });
  Frame();
  client_.Cancel(cancelled);
  dropping.reset();
  for (int i = 0; i < 500; ++i) Frame();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(client_.pendingCount(), 0u);
}

TEST_F(HttpClientTest, ACallbackMaySendTheNextRequest) {
  server_.Answer("/first", 200, "1");
  server_.Answer("/second", 200, "2");
  std::string bodies;
  client_.Send(Get(server_.Url("/first")), [&](const HttpResponse& first) {
    bodies += first.body;
    client_.Send(Get(server_.Url("/second")),
                 [&](const HttpResponse& second) { bodies += second.body; });
  });
  for (int i = 0; i < kFrameBound && bodies.size() < 2; ++i) Frame();
  EXPECT_EQ(bodies, "12");
}

TEST(HttpClientEscapeTest, QueryValuesKeepOnlyUnreservedCharacters) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  for (const Case& c : {Case{"chipmerge", "chipmerge"}, Case{"1.0.0-rc_1~", "1.0.0-rc_1~"},
                        Case{"a b&c=d", "a%20b%26c%3Dd"}, Case{"x/?#%+", "x%2F%3F%23%25%2B"},
                        Case{"\xc3\xa9", "%C3%A9"}, Case{"", ""}})
    EXPECT_EQ(HttpClient::EscapeQueryValue(c.text), c.escaped) << c.text;
}

}  // namespace
