// The loopback HTTP server of the tests: one connection at a time, one request per connection.
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

// Serves canned responses over a loopback socket from one background thread, which the constructor
// starts and the destructor stops and joins. For each connection that run accepts, answer reads
// the request, logs its path, looks up the response and sends it as its kind asks; run then closes
// the connection. The mutex guards the response table and the request log, which tests use while
// the server runs, and the atomic stopping_ ends the loops.
constexpr int kPollMilliseconds = 50;
// Reading stops at this size even when the blank line has not come. The check is made before each
// read of up to 1024 bytes, so a request can end up to 1023 bytes above it.
constexpr std::size_t kLongestRequest = 16384;

// False once the client has gone.
bool sendAll(int connection, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL makes a send to a closed connection return an error instead of raising SIGPIPE,
    // which would end the test program. A send may take only part of the bytes, so the next one
    // goes on from sent.
    const ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0)
      return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// extra must bring a CR LF for each of its lines, since the last CR LF added here is the blank
// line that ends the header.
std::string header(const std::string& status, std::size_t length, const std::string& extra = {}) {
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(length) +
         "\r\nConnection: close\r\n" + extra + "\r\n";
}

std::string contentTypeHeader(const LoopbackResponse& response) {
  return response.contentType.empty() ? std::string()
                                      : "Content-Type: " + response.contentType + "\r\n";
}

// The path of "GET PATH HTTP/1.1"; empty for anything else.
std::string requestPath(const std::string& request) {
  if (request.rfind("GET ", 0) != 0)
    return {};
  // For "GET /a.png HTTP/1.1" the search from index 4 finds the space at 10, so the path is the 6
  // characters from index 4.
  const std::size_t end = request.find(' ', 4);
  return end == std::string::npos ? std::string() : request.substr(4, end - 4);
}

}  // namespace

LoopbackResponse LoopbackResponse::ofBody(std::string body, int delayMilliseconds) {
  LoopbackResponse response;
  response.body = std::move(body);
  response.delayMilliseconds = delayMilliseconds;
  return response;
}

// Drop and Stall need a body that is not empty: with an empty one their header announces 0 bytes,
// and the reply is already complete.
LoopbackResponse LoopbackResponse::ofKind(Kind kind, std::string body) {
  LoopbackResponse response;
  response.kind = kind;
  response.body = std::move(body);
  return response;
}

LoopbackResponse LoopbackResponse::redirectTo(std::string location) {
  LoopbackResponse response;
  response.kind = Kind::Redirect;
  response.location = std::move(location);
  return response;
}

LoopbackResponse LoopbackResponse::drip(std::string body, int delayMilliseconds) {
  LoopbackResponse response;
  response.kind = Kind::Drip;
  response.body = std::move(body);
  response.delayMilliseconds = delayMilliseconds;
  return response;
}

LoopbackHttpServer::LoopbackHttpServer(int maxRequests, int holdMilliseconds)
    : maxRequests_(maxRequests), holdMilliseconds_(holdMilliseconds) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname then writes the chosen one back into
  // address.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listener_, 8) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("the loopback server cannot listen on 127.0.0.1");
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  // Set before the join, or run could go on waiting for clients. The listener is closed only after
  // the join because run still polls it.
  stopping_ = true;
  thread_.join();
  ::close(listener_);
}

void LoopbackHttpServer::serve(const std::string& path, LoopbackResponse response) {
  const std::lock_guard lock(mutex_);
  // A second response for the same path replaces the first.
  responses_[path] = std::move(response);
}

std::string LoopbackHttpServer::baseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

std::vector<std::string> LoopbackHttpServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackHttpServer::run() {
  int served = 0;
  // Every accepted connection counts, even one that sends no whole request. After the last one the
  // thread ends, though the listener stays open until the destructor.
  while (!stopping_ && served < maxRequests_) {
    pollfd waiting{listener_, POLLIN, 0};
    // The short wait brings the loop back to stopping_ about every 50 ms; a blocking accept could
    // hold up the destructor.
    if (::poll(&waiting, 1, kPollMilliseconds) <= 0)
      continue;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0)
      continue;
    ++served;
    answer(connection);
    ::close(connection);
  }
}

// Until the client gives up, the server stops or the hold time is over.
void LoopbackHttpServer::hold(int connection) const {
  const auto until =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(holdMilliseconds_);
  char ignored[256];
  while (!stopping_ && std::chrono::steady_clock::now() < until) {
    pollfd readable{connection, POLLIN, 0};
    // Bytes from the client are thrown away; a recv result of 0 or less means it has closed or
    // failed, which ends the hold early.
    if (::poll(&readable, 1, kPollMilliseconds) > 0 &&
        ::recv(connection, ignored, sizeof ignored, 0) <= 0)
      return;
  }
}

void LoopbackHttpServer::drip(int connection, const std::string& body,
                              int delayMilliseconds) const {
  const auto until =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(holdMilliseconds_);
  for (const char byte : body) {
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds));
    // When the hold time runs out first, the client has fewer bytes than the header announced.
    if (stopping_ || std::chrono::steady_clock::now() >= until ||
        !sendAll(connection, std::string(1, byte)))
      return;
  }
}

// A body without a length, which only the end of the connection would end.
void LoopbackHttpServer::sendEndlessly(int connection) const {
  const auto until =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(holdMilliseconds_);
  if (!sendAll(connection, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"))
    return;
  const std::string chunk(65536, 'e');
  while (!stopping_ && std::chrono::steady_clock::now() < until && sendAll(connection, chunk)) {}
}

void LoopbackHttpServer::answer(int connection) {
  std::string request;
  char buffer[1024];
  // The header may arrive in pieces, so reading goes on to its blank line. A client that closes
  // first or is silent for 2 seconds gets no answer and is not logged.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < kLongestRequest) {
    pollfd readable{connection, POLLIN, 0};
    if (stopping_ || ::poll(&readable, 1, 2000) <= 0)
      return;
    const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0)
      return;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  const std::string path = requestPath(request);
  LoopbackResponse response = LoopbackResponse::ofKind(LoopbackResponse::Kind::NotFound);
  {
    // The response is copied under the lock and sent after it is released, so a slow transfer does
    // not block serve or requests.
    const std::lock_guard lock(mutex_);
    requests_.push_back(path);
    if (const auto found = responses_.find(path); found != responses_.end())
      response = found->second;
  }
  if (response.delayMilliseconds > 0 && response.kind != LoopbackResponse::Kind::Drip)
    std::this_thread::sleep_for(std::chrono::milliseconds(response.delayMilliseconds));
  const std::string half = response.body.substr(0, response.body.size() / 2);
  switch (response.kind) {
    case LoopbackResponse::Kind::Body:
      sendAll(connection,
              header("200 OK", response.body.size(), contentTypeHeader(response)) + response.body);
      return;
    case LoopbackResponse::Kind::NotFound:
      // 9 is the length of "not found"; the two must change together.
      sendAll(connection, header("404 Not Found", 9) + "not found");
      return;
    case LoopbackResponse::Kind::Drop:
      // For a body of 5 bytes the header announces 5 and half holds 2, so the client sees the
      // connection end too early.
      sendAll(connection, header("200 OK", response.body.size()) + half);
      return;
    case LoopbackResponse::Kind::Stall:
      // The same short body as Drop, but the connection stays open, so the client meets silence
      // instead of an end.
      sendAll(connection, header("200 OK", response.body.size()) + half);
      hold(connection);
      return;
    case LoopbackResponse::Kind::Redirect:
      sendAll(connection, header("302 Found", 0, "Location: " + response.location + "\r\n"));
      return;
    case LoopbackResponse::Kind::Drip:
      if (sendAll(connection, header("200 OK", response.body.size())))
        drip(connection, response.body, response.delayMilliseconds);
      return;
    case LoopbackResponse::Kind::Endless: return sendEndlessly(connection);
  }
}
