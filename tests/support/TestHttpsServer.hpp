#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/WebClient.hpp"

namespace nocturo::testing {

// A real HTTPS server on 127.0.0.1 with a certificate made at test time, answering the routes
// a test configures. Nothing leaves the machine.
class TestHttpsServer {
 public:
  struct Route {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    int chunkCount = 1;        // body sent in this many pieces…
    int chunkDelayMs = 0;      // …with this pause before each
    int delayMs = 0;           // pause before answering at all
    bool closeMidBody = false; // send half, then drop the connection
  };

  TestHttpsServer();
  ~TestHttpsServer();

  void route(const std::string& path, Route route);
  // Answers the path with a 302 to the location.
  void redirect(const std::string& path, const std::string& location);
  void body(const std::string& path, std::string body, int status = 200) {
    route(path, Route{status, std::move(body)});
  }
  // A body of the given size sent in pieces with a pause before each.
  void slowBody(const std::string& path, size_t bytes, int pieces, int pauseMs) {
    Route r{200, std::string(bytes, 'x')};
    r.chunkCount = pieces;
    r.chunkDelayMs = pauseMs;
    route(path, std::move(r));
  }
  // "https://127.0.0.1:<port>/".
  std::string baseUrl() const;
  // The CA file that verifies this server (its own self-signed certificate).
  static const std::string& caFile();
  // Web options that trust this server, with a total time-out in milliseconds.
  static WebOptions trustingOptions(long totalTimeoutMs);
  // A second certificate that does not verify this server.
  static const std::string& otherCaFile();
  int hits(const std::string& path) const;
  // The request targets ("/path?query", as sent) that reached the path, oldest first.
  std::vector<std::string> targets(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace nocturo::testing
