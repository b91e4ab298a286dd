// A small HTTP server for tests on 127.0.0.1 only, on a port of the system's choice: it answers
// GET requests from a table of paths, bounded in the number of requests and in time, and can
// fail in the ways a real media server fails (not found, dropped connection, stalled transfer,
// a body dripped one byte at a time, an endless body that only a closed connection would end).
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct LoopbackResponse {
  enum class Kind { Body, NotFound, Drop, Stall, Redirect, Drip, Endless };
  Kind kind = Kind::Body;
  std::string body;           // Body; Drop and Stall send its first half; Drip all of it
  std::string location;       // Redirect: the Location header
  std::string contentType;    // the Content-Type header, when not empty
  int delayMilliseconds = 0;  // before anything is sent; Drip: before each byte

  static LoopbackResponse ofBody(std::string body, int delayMilliseconds = 0);
  static LoopbackResponse ofKind(Kind kind, std::string body = {});
  static LoopbackResponse redirectTo(std::string location);
  // One byte of body every delayMilliseconds, after a header that announces all of it.
  static LoopbackResponse drip(std::string body, int delayMilliseconds);
};

class LoopbackHttpServer {
public:
  // Serves at most maxRequests requests; a stalled, dripped or endless answer is held at most
  // holdMilliseconds.
  explicit LoopbackHttpServer(int maxRequests = 64, int holdMilliseconds = 10000);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // path starts with "/" and is compared with the request's path as sent (escapes kept).
  void serve(const std::string& path, LoopbackResponse response);
  // "http://127.0.0.1:PORT/"
  [[nodiscard]] std::string baseUrl() const;
  // The paths requested so far, in order.
  [[nodiscard]] std::vector<std::string> requests() const;

private:
  void run();
  void answer(int connection);
  void hold(int connection) const;
  void drip(int connection, const std::string& body, int delayMilliseconds) const;
  void sendEndlessly(int connection) const;

  int listener_ = -1;
  int port_ = 0;
  int maxRequests_;
  int holdMilliseconds_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, LoopbackResponse> responses_;
  std::vector<std::string> requests_;
  std::thread thread_;
};
