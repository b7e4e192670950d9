#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP/1.1 server for tests, listening on 127.0.0.1 at a port the system picks. Each
// connection is served on its own thread and carries one request (answers close the connection).
// Every path (the target without its query) gets the canned answer set for it; a path without
// one answers 404 "not found". Every request read is recorded before it is answered.
//
//   LocalHttpServer server;
//   server.Answer("/switch", 200, R"({"data":{"status":true}})");
//   settings.remoteSwitch.url = server.Url("/switch");
//   ... drive frames ...
//   EXPECT_EQ(server.requests().size(), 1u);
//
// The answers set and the requests read may be used from any thread. The server stops in its
// destructor: slow and endless answers are cut short, then every thread is joined.
class LocalHttpServer {
 public:
  struct Request {
    std::string method;
    std::string target;                // path and query, as sent
    std::vector<std::string> headers;  // "Name: value", as sent
    std::string body;
  };

  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  uint16_t port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `pathAndQuery` (which begins with '/').
  std::string Url(const std::string& pathAndQuery) const;

  // Answers `status` with `body` at once (Content-Type application/json).
  void Answer(const std::string& path, int status, std::string body);
  // Sends the status line and headers at once, then waits `delaySeconds` before the body.
  void AnswerSlowly(const std::string& path, double delaySeconds, int status, std::string body);
  // Answers 200 without a length and keeps sending body bytes until the client goes away.
  void AnswerEndlessly(const std::string& path);
  // Sends bytes that are no HTTP answer at all, then closes.
  void AnswerGarbage(const std::string& path);

  // Every request read so far, in the order they arrived.
  std::vector<Request> requests() const;

 private:
  enum class Kind { kFixed, kSlow, kEndless, kGarbage };
  struct CannedAnswer {
    Kind kind = Kind::kFixed;
    int status = 404;
    std::string body = "not found";
    double delaySeconds = 0;
  };

  void SetAnswer(const std::string& path, CannedAnswer answer);
  CannedAnswer AnswerFor(const std::string& target) const;
  void AcceptLoop();
  void Serve(int socket);
  bool ReadRequest(int socket, Request& request);
  bool SendAll(int socket, const std::string& bytes);
  void SendEndlessBody(int socket);
  // Waits up to `seconds`; false when the server stops meanwhile.
  bool WaitUnlessStopping(double seconds);

  int listen_socket_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread accept_thread_;

  mutable std::mutex mutex_;
  std::condition_variable stop_signal_;
  std::map<std::string, CannedAnswer> answers_;
  std::vector<Request> requests_;
  std::vector<std::thread> connections_;
};
