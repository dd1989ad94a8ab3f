#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/FrameTask.hpp"
#include "platform/Image.hpp"
#include "platform/Result.hpp"

namespace nocturo {

// Installation-level transfer settings.
struct WebOptions {
  std::string caFile;  // empty: the CA directory below, which costs far less per connection
  std::string caDirectory = "/etc/ssl/certs";
  long connectTimeoutMs = 15'000;
  long totalTimeoutMs = 120'000;
  size_t maxBodyBytes = 32u << 20;
};

class WebClient;

// One HTTP GET in flight. Dropping it aborts the transfer.
class WebRequest {
 public:
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  bool done() const;
  // 0..1; 0 while the size is unknown; 1 once done.
  float progress() const;
  // Empty on success; the transport's message, or the status line of an HTTP status ≥ 400.
  const std::string& error() const;
  long status() const;
  const std::vector<uint8_t>& bytes() const;
  std::string text() const;
  Result<Image> image() const;
  // co_await *request in a frame task: resumes on the first later frame on which it is done.
  WaitUntil operator co_await() const {
    return WaitUntil{[this] { return done(); }};
  }

  struct State;

 private:
  friend class WebClient;
  explicit WebRequest(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Runs the transfers of all requests; pumped once per frame by the engine, never blocking.
class WebClient {
 public:
  explicit WebClient(WebOptions options = {});
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Only https:// and file:// URLs are fetched; any other ends at once with an error text.
  // A body larger than maxBodyBytes (0: the client's limit, WebOptions::maxBodyBytes) ends
  // the transfer with an error text.
  std::unique_ptr<WebRequest> get(const std::string& url, size_t maxBodyBytes = 0);
  void pump();
  size_t active() const;
  const WebOptions& options() const { return options_; }

  struct Multi;

 private:
  WebOptions options_;
  std::unique_ptr<Multi> multi_;
};

// Whole percentage for progress labels: the ceiling of progress × 100, "0" to "100".
std::string progressPercentText(float progress);

}  // namespace nocturo
