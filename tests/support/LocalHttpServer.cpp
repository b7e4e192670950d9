/*
 * Serves canned HTTP answers on a loopback port, so that client code can be tested against normal,
 * slow, endless and malformed replies. One thread accepts connections and gives each its own
 * thread, which reads a request, records it, looks up the answer by path and sends it. The mutex
 * guards the answers, the recorded requests and the list of threads. Blocking calls wake regularly
 * to look at stopping_, which lets the destructor join every thread.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

// Both limits bound what a single connection can make the server hold in memory; going over either
// ends the connection without an answer.
constexpr size_t kMaxHeaderBytes = 64 * 1024;
constexpr size_t kMaxRequestBodyBytes = 16 * 1024 * 1024;
// How often blocked reads, writes and the accept loop look whether the server is stopping.
constexpr int kWakeMilliseconds = 50;

void SetSocketWakeTimeout(int socket) {
  // The second field is in microseconds: 50 ms becomes 50000. It has to stay below one million, so
  // a wake time of a second or more would need the first field.
  timeval wake{0, kWakeMilliseconds * 1000};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wake, sizeof wake);
  setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wake, sizeof wake);
}

// Reads errno, so it must be called straight after the failed call. An expired wake timeout and an
// interrupting signal both mean trying again.
bool WouldBlock() {
  return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The value of header `name` (any case) among "Name: value" lines, empty when absent.
std::string HeaderValue(const std::vector<std::string>& headers, const std::string& name) {
  // The colon is part of the prefix, so a header whose name merely begins with the wanted one does
  // not match.
  std::string prefix = Lowercase(name) + ":";
  for (const std::string& line : headers) {
    if (Lowercase(line.substr(0, prefix.size())) != prefix) continue;
    std::string value = line.substr(prefix.size());
    // For a value that is empty or all spaces the search gives npos, and the erase then clears the
    // whole string.
    value.erase(0, value.find_first_not_of(' '));
    return value;
  }
  return "";
}

std::vector<std::string> SplitLines(const std::string& head) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < head.size()) {
    size_t end = head.find("\r\n", start);
    // The last line has no line break after it. For "A\r\nB" the first pass ends at 1 and goes on
    // from 3; the second ends at 4, and start becomes 6, which stops the loop.
    if (end == std::string::npos) end = head.size();
    lines.push_back(head.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

const char* ReasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

// A null body leaves out Content-Length. With "Connection: close", the client then has to read
// until the connection ends, which the endless answer depends on.
std::string StatusAndHeaders(int status, const std::string* body) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status) + "\r\n";
  head += "Content-Type: application/json\r\nConnection: close\r\n";
  if (body) head += "Content-Length: " + std::to_string(body->size()) + "\r\n";
  return head + "\r\n";
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  listen_socket_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listen_socket_ < 0) throw std::runtime_error("local HTTP server: no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, so servers in parallel tests do not collide;
  // getsockname below reads back which one it was.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (bind(listen_socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listen_socket_, 16) != 0 ||
      getsockname(listen_socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The destructor does not run when a constructor throws, so the socket has to be closed here.
    close(listen_socket_);
    throw std::runtime_error("local HTTP server: cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  // Started last, once the socket listens and the port is known, because the loop uses the socket
  // at once.
  accept_thread_ = std::thread([this] { AcceptLoop(); });
}

// The order matters: raise the flag, wake the delayed answers, join the accept loop, then the
// connections, and close the listening socket when no thread uses it any more.
LocalHttpServer::~LocalHttpServer() {
  {
    // Taking the lock keeps the flag from changing between a waiter's check and its sleep, which
    // would lose the notification and leave the join waiting out the full delay.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_signal_.notify_all();
  accept_thread_.join();
  // No new connection starts once the accept loop is over, so the list is final.
  for (std::thread& connection : connections_) connection.join();
  close(listen_socket_);
}

std::string LocalHttpServer::Url(const std::string& pathAndQuery) const {
  return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

void LocalHttpServer::Answer(const std::string& path, int status, std::string body) {
  SetAnswer(path, {Kind::kFixed, status, std::move(body), 0});
}

void LocalHttpServer::AnswerSlowly(const std::string& path, double delaySeconds, int status,
                                   std::string body) {
  SetAnswer(path, {Kind::kSlow, status, std::move(body), delaySeconds});
}

void LocalHttpServer::AnswerEndlessly(const std::string& path) {
  SetAnswer(path, {Kind::kEndless, 200, "", 0});
}

void LocalHttpServer::AnswerGarbage(const std::string& path) {
  SetAnswer(path, {Kind::kGarbage, 0, "", 0});
}

std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LocalHttpServer::SetAnswer(const std::string& path, CannedAnswer answer) {
  std::lock_guard lock(mutex_);
  // Replaces an earlier answer for the same path; a connection that has already looked up its
  // answer goes on with its own copy.
  answers_[path] = std::move(answer);
}

LocalHttpServer::CannedAnswer LocalHttpServer::AnswerFor(const std::string& target) const {
  // Answers are keyed without the query: "/a?x=1" looks up "/a". With no question mark, find gives
  // npos and the whole target is kept.
  std::string path = target.substr(0, target.find('?'));
  std::lock_guard lock(mutex_);
  auto found = answers_.find(path);
  return found == answers_.end() ? CannedAnswer{} : found->second;
}

void LocalHttpServer::AcceptLoop() {
  while (!stopping_) {
    pollfd waiting{listen_socket_, POLLIN, 0};
    // The timeout bounds how long a stop can go unnoticed, as a plain accept would block until the
    // next client came.
    if (poll(&waiting, 1, kWakeMilliseconds) <= 0) continue;
    int connection = accept(listen_socket_, nullptr, nullptr);
    if (connection < 0) continue;
    SetSocketWakeTimeout(connection);
    // Held while the list grows. The new thread may have to wait for it before recording its
    // request, but it does not need it to start reading.
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, connection] {
      Serve(connection);
      // Closed here and not in Serve, so that each of Serve's early returns is covered too.
      close(connection);
    });
  }
}

void LocalHttpServer::Serve(int socket) {
  Request request;
  if (!ReadRequest(socket, request)) return;
  {
    // Recorded before the answer goes out, so a test that has received a reply already finds its
    // request in requests().
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }
  CannedAnswer answer = AnswerFor(request.target);
  switch (answer.kind) {
    case Kind::kFixed:
      SendAll(socket, StatusAndHeaders(answer.status, &answer.body) + answer.body);
      break;
    case Kind::kSlow:
      // The headers go at once and announce the full body length, so the client is left waiting in
      // the middle of a response. A stop during the delay drops the body.
      if (SendAll(socket, StatusAndHeaders(answer.status, &answer.body)) &&
          WaitUnlessStopping(answer.delaySeconds))
        SendAll(socket, answer.body);
      break;
    case Kind::kEndless:
      if (SendAll(socket, StatusAndHeaders(200, nullptr))) SendEndlessBody(socket);
      break;
    case Kind::kGarbage:
      SendAll(socket, "\x01\xfe garbage \x7f\r\n\r\n");
      break;
  }
}

// Collects bytes until the head and the announced body are complete. False means that the peer
// closed early, a limit was passed, the request line was malformed, a socket call failed or the
// server is stopping; Serve then records and answers nothing.
bool LocalHttpServer::ReadRequest(int socket, Request& request) {
  std::string received;
  size_t head_end = std::string::npos;
  size_t body_length = 0;
  bool continue_sent = false;
  char buffer[16 * 1024];
  while (!stopping_) {
    if (head_end == std::string::npos) {
      head_end = received.find("\r\n\r\n");
      if (head_end == std::string::npos && received.size() > kMaxHeaderBytes) return false;
      if (head_end != std::string::npos) {
        std::vector<std::string> lines = SplitLines(received.substr(0, head_end));
        if (lines.empty()) return false;
        size_t method_end = lines[0].find(' ');
        // If the first space is missing, npos + 1 wraps to 0 and the search is still valid; the
        // check below rejects the line. In "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so
        // the target is the 6 characters from 4.
        size_t target_end = lines[0].find(' ', method_end + 1);
        if (method_end == std::string::npos || target_end == std::string::npos) return false;
        request.method = lines[0].substr(0, method_end);
        request.target = lines[0].substr(method_end + 1, target_end - method_end - 1);
        request.headers.assign(lines.begin() + 1, lines.end());
        // Without the header the text is empty and strtoull gives 0, so the request is complete at
        // the end of its head.
        body_length =
            std::strtoull(HeaderValue(request.headers, "Content-Length").c_str(), nullptr, 10);
        if (body_length > kMaxRequestBodyBytes) return false;
      }
    }
    if (head_end != std::string::npos) {
      // The 4 is the blank line's "\r\n\r\n", already received once head_end is set, so the
      // subtraction cannot wrap. With head_end at 100 and a body of 20, the request is complete at
      // 124 bytes.
      if (received.size() - head_end - 4 >= body_length) {
        request.body = received.substr(head_end + 4, body_length);
        return true;
      }
      // A client that sends this header may hold its body back until it gets the interim reply. It
      // is sent once, and not at all when the body has already arrived.
      if (!continue_sent && Lowercase(HeaderValue(request.headers, "Expect")) == "100-continue") {
        continue_sent = true;
        if (!SendAll(socket, "HTTP/1.1 100 Continue\r\n\r\n")) return false;
      }
    }
    ssize_t got = recv(socket, buffer, sizeof buffer, 0);
    if (got == 0) return false;
    if (got < 0) {
      if (WouldBlock()) continue;
      return false;
    }
    received.append(buffer, static_cast<size_t>(got));
  }
  return false;
}

bool LocalHttpServer::SendAll(int socket, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size() && !stopping_) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
    // could end the whole test process. A send may take only part of the bytes, hence the loop.
    ssize_t wrote = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (wrote < 0) {
      if (WouldBlock()) continue;
      return false;
    }
    sent += static_cast<size_t>(wrote);
  }
  return sent == bytes.size();
}

void LocalHttpServer::SendEndlessBody(int socket) {
  const std::string chunk(16 * 1024, 'x');
  // Ends when the client goes away or the server stops, since SendAll then returns false.
  while (SendAll(socket, chunk)) {
  }
}

bool LocalHttpServer::WaitUnlessStopping(double seconds) {
  std::unique_lock lock(mutex_);
  // wait_for returns the predicate's value, so this is true when the full delay has passed and
  // false when a stop cut it short. The mutex is released during the wait, so other connections go
  // on.
  return !stop_signal_.wait_for(lock, std::chrono::duration<double>(seconds),
                                [this] { return stopping_.load(); });
}
