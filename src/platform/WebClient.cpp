#include "platform/WebClient.hpp"

#include "platform/FileUrl.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "platform/BackgroundWorker.hpp"

namespace nocturo {

// Where a worker leaves an answer it made; shared, so a request dropped meanwhile leaves the
// worker nothing dangling.
struct DeferredAnswer {
  std::atomic<bool> ready = false;
  InProcessAnswer answer;
};

struct WebRequest::State {
  WebClient::Requests* requests = nullptr;  // while the client still has to end it
  std::unique_ptr<WebTransfer> transfer;     // a transfer over the network
  std::shared_ptr<DeferredAnswer> deferred;  // while an in-process answer is being made
  std::shared_ptr<const Image> image;        // a picture answered in process
  bool done = false;
  float progress = 0;
  long status = 0;
  std::string error;
  std::vector<uint8_t> body;
  size_t maxBody = 0;
};

struct WebClient::Requests {
  std::set<WebRequest::State*> running;   // over the transport
  std::set<WebRequest::State*> deferred;  // in-process answers being made on the worker
  // file:// answers, read at once and done at the next pump, as a transfer would be.
  std::set<WebRequest::State*> readLocally;
};

namespace {

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool isFileUrl(const std::string& url) { return lowerCase(url.substr(0, 7)) == "file://"; }

bool plainHostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The host and target of "https://host/target" when the URL is so plain that any reader
// takes them alike: a lower-case host of letters, digits, dots and dashes, no user, port,
// fragment, dot segment or byte outside printable ASCII. Saves loading libcurl to read it.
bool splitPlainHttpsUrl(const std::string& url, std::string& host, std::string& target) {
  if (!url.starts_with("https://")) return false;
  const size_t end = url.find_first_of("/?", 8);
  host = url.substr(8, end == std::string::npos ? std::string::npos : end - 8);
  target = end == std::string::npos ? "/" : url.substr(end);
  if (target.starts_with("?")) target = "/" + target;
  if (host.empty() || !std::all_of(host.begin(), host.end(), plainHostChar)) return false;
  const std::string path = target.substr(0, target.find('?'));
  const bool oddTarget = std::any_of(target.begin(), target.end(), [](char c) {
    return c <= ' ' || c > '~' || c == '#' || c == '\\';
  });
  return !oddTarget && path.find("/.") == std::string::npos;
}

// A file:// URL read in process; done at the next pump.
void answerFromFile(WebRequest::State* s, WebClient::Requests* requests, const std::string& url) {
  if (auto body = readFileUrl(url, s->maxBody)) s->body = std::move(*body);
  else s->error = body.error();
  s->requests = requests;
  requests->readLocally.insert(s);
}

InProcessAnswer madeSafely(const std::function<InProcessAnswer()>& make) {
  try {
    return make();
  } catch (...) {
    return {500, ""};
  }
}

void applyAnswer(WebRequest::State* s, const InProcessAnswer& answer) {
  s->status = answer.status;
  if (answer.body.size() > s->maxBody)
    s->error = bodyLimitError(s->maxBody);
  else if (answer.status >= 400)
    s->error = httpStatusError(answer.status, "");
  else {
    s->body.assign(answer.body.begin(), answer.body.end());
    s->image = answer.image;
  }
  s->done = true;
  s->progress = 1;
}

void endTransfer(WebRequest::State* s) {
  WebTransfer& t = *s->transfer;
  s->status = t.status();
  s->error = t.error();
  s->body = t.takeBody();
  s->done = true;
  s->progress = 1;
  s->transfer.reset();
}

void detach(WebRequest::State* s) {
  if (s->requests) {
    s->requests->readLocally.erase(s);
    s->requests->running.erase(s);
    s->requests->deferred.erase(s);
  }
  s->requests = nullptr;
}

}  // namespace

WebRequest::WebRequest(std::unique_ptr<State> state) : state_(std::move(state)) {}

WebRequest::~WebRequest() { detach(state_.get()); }  // a transfer still running ends with the state

bool WebRequest::done() const { return state_->done; }
float WebRequest::progress() const { return state_->progress; }
const std::string& WebRequest::error() const { return state_->error; }
long WebRequest::status() const { return state_->status; }
const std::vector<uint8_t>& WebRequest::bytes() const { return state_->body; }
std::string WebRequest::text() const { return {state_->body.begin(), state_->body.end()}; }
Result<Image> WebRequest::image() const {
  if (state_->image) return *state_->image;
  return decodeImage(state_->body, kLargestWebPicture, kLargestWebPicture);
}
Result<Image> WebRequest::image(int maxWidth, int maxHeight) const {
  auto shared = sharedImage(maxWidth, maxHeight);
  if (!shared) return Error{shared.error()};
  return **shared;
}
Result<std::shared_ptr<const Image>> WebRequest::sharedImage(int maxWidth, int maxHeight) const {
  if (const auto& image = state_->image) {
    if (image->width > maxWidth || image->height > maxHeight)
      return Error{"image of " + std::to_string(image->width) + "x" + std::to_string(image->height) + " is larger than " +
                   std::to_string(maxWidth) + "x" + std::to_string(maxHeight)};
    return image;
  }
  Result<Image> decoded = decodeImage(state_->body, maxWidth, maxHeight);
  if (!decoded) return Error{decoded.error()};
  return std::shared_ptr<const Image>(std::make_shared<Image>(std::move(*decoded)));
}

WebClient::WebClient(WebOptions options) : options_(std::move(options)), requests_(std::make_unique<Requests>()) {}

WebClient::~WebClient() {
  worker_.reset();  // before the requests: a job running now finishes into its own slot
  for (WebRequest::State* s : std::set(requests_->deferred)) detach(s);
  for (WebRequest::State* s : std::set(requests_->running)) {
    detach(s);
    s->transfer.reset();  // while the transport that runs it is still there
  }
  for (WebRequest::State* s : std::set(requests_->readLocally)) detach(s);
}

WebTransport& WebClient::transport() const {
  if (!transport_) transport_ = makeWebTransport(options_);
  return *transport_;
}

bool WebClient::splitHttpsUrl(const std::string& url, std::string& host, std::string& target) const {
  if (!lowerCase(url.substr(0, 8)).starts_with("https://")) return false;
  return splitPlainHttpsUrl(url, host, target) || transport().splitHttpsUrl(url, host, target);
}

std::unique_ptr<WebRequest> WebClient::get(const std::string& url, size_t maxBodyBytes) {
  auto state = std::make_unique<WebRequest::State>();
  state->maxBody = maxBodyBytes ? maxBodyBytes : options_.maxBodyBytes;
  const bool file = isFileUrl(url);
  if (!file && !transport().fetches(url))
  {
    state->error = "refused URL: only https:// and file:// are fetched";
    state->done = true;
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(state)));
  }
  if (!inProcess_.empty()) {
    std::string host, target;
    if (splitHttpsUrl(url, host, target))
      if (auto it = inProcess_.find(host); it != inProcess_.end()) {
        const InProcessResponder& responder = it->second;
        InProcessAnswer answer = madeSafely([&] { return responder(target); });
        if (answer.later && background_) defer(*state, std::move(answer.later));
        else applyAnswer(state.get(), answer.later ? madeSafely(answer.later) : answer);
        return std::unique_ptr<WebRequest>(new WebRequest(std::move(state)));
      }
  }
  if (file) {
    answerFromFile(state.get(), requests_.get(), url);
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(state)));
  }
  state->transfer = transport().get(url, state->maxBody);
  if (state->transfer->done()) endTransfer(state.get());
  else {
    state->requests = requests_.get();
    requests_->running.insert(state.get());
  }
  return std::unique_ptr<WebRequest>(new WebRequest(std::move(state)));
}

void WebClient::answerInBackground(bool background) { background_ = background && BackgroundWorker::available(); }

void WebClient::defer(WebRequest::State& state, std::function<InProcessAnswer()> make) {
  if (!worker_) worker_ = std::make_unique<BackgroundWorker>();
  auto slot = std::make_shared<DeferredAnswer>();
  state.deferred = slot;
  state.requests = requests_.get();
  requests_->deferred.insert(&state);
  worker_->post([slot, make = std::move(make)] {
    slot->answer = madeSafely(make);
    slot->ready.store(true, std::memory_order_release);
  });
}

void WebClient::pumpDeferred() {
  for (WebRequest::State* s : std::set(requests_->deferred)) {
    if (!s->deferred->ready.load(std::memory_order_acquire)) continue;
    applyAnswer(s, s->deferred->answer);
    s->deferred.reset();
    detach(s);
  }
}

void WebClient::pumpTransfers() {
  transport_->pump();
  for (WebRequest::State* s : std::set(requests_->running)) {
    if (!s->transfer->done()) {
      s->progress = s->transfer->progress();
      continue;
    }
    endTransfer(s);
    detach(s);
  }
}

void WebClient::pump() {
  if (!requests_->deferred.empty()) pumpDeferred();
  for (WebRequest::State* s : std::exchange(requests_->readLocally, {})) {
    s->done = true;
    s->progress = 1;
    s->requests = nullptr;
  }
  if (!requests_->running.empty()) pumpTransfers();
}

void WebClient::serveInProcess(const std::string& host, InProcessResponder responder) {
  // Stored in lower case to match what splitHttpsUrl returns; registering a host again replaces
  // its responder.
  inProcess_[lowerCase(host)] = std::move(responder);
}

bool WebClient::isLocal(const std::string& url) const {
  if (isFileUrl(url)) return true;
  std::string host, target;
  return splitHttpsUrl(url, host, target) && inProcess_.count(host) > 0;
}

void WebClient::wait(double maxSeconds) {
  if (!(maxSeconds > 0)) return;
  if (requests_->running.empty()) {
    if (!requests_->deferred.empty() && worker_) worker_->waitForAJob(maxSeconds);
    return;
  }
  transport_->wait(maxSeconds);
}

size_t WebClient::active() const {
  return requests_->running.size() + requests_->readLocally.size() + requests_->deferred.size();
}

std::string progressPercentText(float progress) {
  // Rounds up, so 0.001 already shows 1, and 100 can appear just before the end. No percent sign
  // is added.
  return std::to_string(static_cast<int>(std::ceil(progress * 100.0f)));
}

}  // namespace nocturo
