#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/FrameTask.hpp"
#include "platform/Image.hpp"
#include "platform/WebTransport.hpp"
#include "core/Result.hpp"

namespace nocturo {

class WebClient;
class BackgroundWorker;

inline constexpr int kLargestWebPicture = 8192;

// An answer made inside the process for a host served without a network.
struct InProcessAnswer {
  InProcessAnswer() = default;
  InProcessAnswer(long status, std::string body, std::shared_ptr<const Image> image = nullptr)
      : status(status), body(std::move(body)), image(std::move(image)) {}

  long status = 200;
  std::string body;
  // A picture made in process, handed to image() as it is: encoding it only for the same
  // process to decode it again would cost as much as drawing it.
  std::shared_ptr<const Image> image;
  // An answer too long to make within a frame says how to make it: the client then makes it
  // on its worker thread (when it answers in the background) and the request ends on the
  // first pump after. It runs off the main thread and must touch nothing of it.
  std::function<InProcessAnswer()> later;
};
// Receives the request target as sent ("/path?query") and must not throw.
using InProcessResponder = std::function<InProcessAnswer(const std::string& target)>;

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
  // A PNG or JPEG body decoded by the hardened decoders (Image.hpp), at most
  // kLargestWebPicture on a side, or only when the header says it is at most maxWidth × maxHeight.
  Result<Image> image() const;
  Result<Image> image(int maxWidth, int maxHeight) const;
  // The same as a handle: an answer made in process hands its picture over without a copy.
  Result<std::shared_ptr<const Image>> sharedImage(int maxWidth, int maxHeight) const;
  // co_await *request in a frame task: resumes on the first later frame on which it is done.
  WaitUntil operator co_await() const {
    return WaitUntil{[this] { return done(); }, false};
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

  // Only https:// and file:// URLs are fetched (and what the build's transport adds, see
  // WebTransport::fetches); any other ends at once with an error text.
  // A body larger than maxBodyBytes (0: the client's limit, WebOptions::maxBodyBytes) ends
  // the transfer with an error text.
  std::unique_ptr<WebRequest> get(const std::string& url, size_t maxBodyBytes = 0);
  // From now on https://<host>/… is answered by the responder, the way file:// is read from
  // disk: in the same frame, with no network. Host names compare without regard to case.
  // An answer the responder defers (InProcessAnswer::later) is made on the worker thread
  // when the client answers in the background, else at once.
  void serveInProcess(const std::string& host, InProcessResponder responder);
  // Whether deferred in-process answers are made off the calling thread. Off by default, so
  // that runs with fixed frames (tests, scripted sessions) get every answer in the frame that
  // asked, as before; a loop that draws on change turns it on. Where the build cannot run a
  // worker thread (WebAssembly without threads) it has no effect: answers are made at once.
  void answerInBackground(bool background);
  // True for URLs answered without a network: file:// and the hosts served in process.
  bool isLocal(const std::string& url) const;
  void pump();
  // Blocks until a transfer in flight can make progress (data arrived, a socket is writable,
  // one of libcurl's own timers is due) or maxSeconds have passed; returns at once when no
  // transfer is in flight, and always in a browser, whose transfers move between frames on
  // their own. Lets a loop that draws nothing sleep instead of spinning.
  void wait(double maxSeconds);
  size_t active() const;
  const WebOptions& options() const { return options_; }

  struct Requests;

 private:
  void defer(WebRequest::State& state, std::function<InProcessAnswer()> make);
  void pumpDeferred();
  void pumpTransfers();
  bool splitHttpsUrl(const std::string& url, std::string& host, std::string& target) const;
  // The build's transport, made at the first request that needs it.
  WebTransport& transport() const;

  WebOptions options_;
  std::unique_ptr<Requests> requests_;
  mutable std::unique_ptr<WebTransport> transport_;
  std::map<std::string, InProcessResponder> inProcess_;  // by lower-case host
  bool background_ = false;
  std::unique_ptr<BackgroundWorker> worker_;  // made with the first deferred answer
};

// Whole percentage for progress labels: the ceiling of progress × 100, "0" to "100".
std::string progressPercentText(float progress);

}  // namespace nocturo
