#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nocturo {

// Installation-level transfer settings.
struct WebOptions {
  std::string caFile;  // empty: the CA directory below, which costs far less per connection
  std::string caDirectory = "/etc/ssl/certs";
  long connectTimeoutMs = 15'000;
  long totalTimeoutMs = 120'000;
  size_t maxBodyBytes = 32u << 20;
};

// One GET over the network as the transport runs it. Dropping one in flight aborts it.
class WebTransfer {
 public:
  virtual ~WebTransfer() = default;
  virtual bool done() const = 0;
  // 0..1; 0 while the size is unknown.
  virtual float progress() const = 0;
  virtual long status() const = 0;
  // Once done: empty on success; the transport's message, bodyLimitError() for a body over the
  // limit, httpStatusError() for a status of 400 or more.
  virtual const std::string& error() const = 0;
  // Once done: the body, handed over once.
  virtual std::vector<uint8_t> takeBody() = 0;
};

// The network under WebClient: libcurl on a native build (platform/native), the browser's
// fetch on the web (platform/web). file:// and hosts served in process never reach it.
class WebTransport {
 public:
  virtual ~WebTransport() = default;
  // Whether the transport fetches url at all: https:// everywhere.
  virtual bool fetches(const std::string& url) const = 0;
  // A transfer that cannot start is done at once, with its reason.
  virtual std::unique_ptr<WebTransfer> get(const std::string& url, size_t maxBodyBytes) = 0;
  // Moves the transfers along, never blocking; once a frame.
  virtual void pump() = 0;
  // Blocks until a transfer can make progress or maxSeconds have passed. A transport whose
  // transfers move between frames on their own (the browser's) returns at once.
  virtual void wait(double maxSeconds) = 0;
  // Host (lower case) and request target ("/path?query") of an https:// URL as the transport
  // itself reads it, for URLs too odd for WebClient's own reading.
  virtual bool splitHttpsUrl(const std::string& url, std::string& host, std::string& target) = 0;
};

// The build's transport. Defined by the folder the build takes its services from.
std::unique_ptr<WebTransport> makeWebTransport(const WebOptions& options);

// The error texts every path of a request gives alike (a transfer, a file, an answer made in
// process), so that what the app shows does not depend on where the body came from.
inline std::string bodyLimitError(size_t maxBodyBytes) {
  return "response body exceeds the limit of " + std::to_string(maxBodyBytes) + " bytes";
}
// The response's status line ("HTTP/1.1 404 Not Found") where there is one, else
// "HTTP error 404".
inline std::string httpStatusError(long status, const std::string& statusLine) {
  return statusLine.empty() ? "HTTP error " + std::to_string(status) : statusLine;
}

}  // namespace nocturo
