#include "platform/WebClient.hpp"

#include "platform/CurlLibrary.hpp"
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
  const CurlLibrary* curl = nullptr;  // set with easy
  CURL* easy = nullptr;
  WebClient::Multi* multi = nullptr;
  std::shared_ptr<DeferredAnswer> deferred;  // while an in-process answer is being made
  std::shared_ptr<const Image> image;        // a picture answered in process
  bool done = false;
  float progress = 0;
  long status = 0;
  std::string error;
  std::string statusLine;
  std::vector<uint8_t> body;
  size_t maxBody = 0;
  bool overLimit = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

struct WebClient::Multi {
  const CurlLibrary* curl = nullptr;  // set with handle, at the first network request
  CURLM* handle = nullptr;
  std::set<WebRequest::State*> running;
  std::set<WebRequest::State*> deferred;  // in-process answers being made on the worker
  // file:// answers, read at once and done at the next pump, as a transfer would be.
  std::set<WebRequest::State*> readLocally;
};

namespace {

bool allowedScheme(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.starts_with("https://") || lower.starts_with("file://");
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* s = static_cast<WebRequest::State*>(user);
  size_t n = size * count;
  if (s->body.size() + n > s->maxBody) {
    s->overLimit = true;
    return 0;  // aborts the transfer
  }
  s->body.insert(s->body.end(), data, data + n);
  return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* s = static_cast<WebRequest::State*>(user);
  std::string line(data, size * count);
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
      line.pop_back();
    s->statusLine = line;
  }
  return size * count;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto* s = static_cast<WebRequest::State*>(user);
  s->progress = total > 0 ? std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
  return 0;
}

void configure(WebRequest::State* s, const std::string& url, const WebOptions& o) {
  CURL* easy = s->easy;
  const auto setopt = s->curl->easy_setopt;
  // The size limit is the request's (State::maxBody), which defaults to the client's.
  setopt(easy, CURLOPT_URL, url.c_str());
  setopt(easy, CURLOPT_PRIVATE, s);
  setopt(easy, CURLOPT_ERRORBUFFER, s->errorBuffer);
  setopt(easy, CURLOPT_PROTOCOLS_STR, "https");  // file:// is read in process
  setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  setopt(easy, CURLOPT_MAXREDIRS, 5L);
  setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!o.caFile.empty()) setopt(easy, CURLOPT_CAINFO, o.caFile.c_str());
  else {
    setopt(easy, CURLOPT_CAINFO, nullptr);
    setopt(easy, CURLOPT_CAPATH, o.caDirectory.c_str());
  }
  setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
  setopt(easy, CURLOPT_TIMEOUT_MS, o.totalTimeoutMs);
  setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s->maxBody));
  setopt(easy, CURLOPT_NOSIGNAL, 1L);
  setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
  setopt(easy, CURLOPT_WRITEDATA, s);
  setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
  setopt(easy, CURLOPT_HEADERDATA, s);
  setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
  setopt(easy, CURLOPT_XFERINFODATA, s);
  setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

void finish(WebRequest::State* s, CURLcode code) {
  s->curl->easy_getinfo(s->easy, CURLINFO_RESPONSE_CODE, &s->status);
  if (s->overLimit || code == CURLE_FILESIZE_EXCEEDED)
    s->error = "response body exceeds the limit of " + std::to_string(s->maxBody) + " bytes";
  else if (code != CURLE_OK)
    s->error = s->errorBuffer[0] ? s->errorBuffer : s->curl->easy_strerror(code);
  else if (s->status >= 400)
    s->error = s->statusLine.empty() ? "HTTP error " + std::to_string(s->status) : s->statusLine;
  s->done = true;
  s->progress = 1;
}

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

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

// Host and request target ("/path?query") of an https:// URL, as curl itself would read them.
bool splitHttpsUrl(const std::string& url, std::string& host, std::string& target) {
  if (!lowerCase(url.substr(0, 8)).starts_with("https://")) return false;
  if (splitPlainHttpsUrl(url, host, target)) return true;
  auto curl = curlLibrary();
  if (!curl) return false;
  const CurlLibrary& c = **curl;
  std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(c.url(), c.url_cleanup);
  if (!parsed || c.url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  auto part = [&](CURLUPart which) {
    char* text = nullptr;
    std::string out;
    if (c.url_get(parsed.get(), which, &text, 0) == CURLUE_OK && text) out = text;
    c.free(text);
    return out;
  };
  host = lowerCase(part(CURLUPART_HOST));
  target = part(CURLUPART_PATH);
  if (const std::string query = part(CURLUPART_QUERY); !query.empty()) target += "?" + query;
  return true;
}

// A file:// URL read in process; done at the next pump.
void answerFromFile(WebRequest::State* s, WebClient::Multi* multi, const std::string& url) {
  if (auto body = readFileUrl(url, s->maxBody)) s->body = std::move(*body);
  else s->error = body.error();
  s->multi = multi;
  multi->readLocally.insert(s);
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
    s->error = "response body exceeds the limit of " + std::to_string(s->maxBody) + " bytes";
  else if (answer.status >= 400)
    s->error = "HTTP error " + std::to_string(answer.status);
  else {
    s->body.assign(answer.body.begin(), answer.body.end());
    s->image = answer.image;
  }
  s->done = true;
  s->progress = 1;
}

void detach(WebRequest::State* s) {
  if (s->multi) s->multi->readLocally.erase(s);
  if (s->multi && s->easy) {
    s->curl->multi_remove_handle(s->multi->handle, s->easy);
    s->multi->running.erase(s);
  }
  if (s->multi) s->multi->deferred.erase(s);
  s->multi = nullptr;
}

}  // namespace

WebRequest::WebRequest(std::unique_ptr<State> state) : state_(std::move(state)) {}

WebRequest::~WebRequest() {
  detach(state_.get());
  if (state_->easy) state_->curl->easy_cleanup(state_->easy);
}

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

WebClient::WebClient(WebOptions options) : options_(std::move(options)), multi_(std::make_unique<Multi>()) {}

WebClient::~WebClient() {
  worker_.reset();  // before the requests: a job running now finishes into its own slot
  for (WebRequest::State* s : std::set(multi_->deferred)) detach(s);
  for (WebRequest::State* s : std::set(multi_->running)) detach(s);
  for (WebRequest::State* s : multi_->readLocally) s->multi = nullptr;
  if (multi_->handle) multi_->curl->multi_cleanup(multi_->handle);
}

std::unique_ptr<WebRequest> WebClient::get(const std::string& url, size_t maxBodyBytes) {
  auto state = std::make_unique<WebRequest::State>();
  state->maxBody = maxBodyBytes ? maxBodyBytes : options_.maxBodyBytes;
  if (!allowedScheme(url)) {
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
  if (lowerCase(url.substr(0, 7)) == "file://") {
    answerFromFile(state.get(), multi_.get(), url);
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(state)));
  }
  if (auto started = startMulti(); !started) {
    state->error = started.error();
    state->done = true;
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(state)));
  }
  state->curl = multi_->curl;
  state->easy = state->curl->easy_init();
  configure(state.get(), url, options_);
  if (state->curl->multi_add_handle(multi_->handle, state->easy) != CURLM_OK) {
    state->error = "cannot start the request";
    state->done = true;
  } else {
    state->multi = multi_.get();
    multi_->running.insert(state.get());
  }
  return std::unique_ptr<WebRequest>(new WebRequest(std::move(state)));
}

void WebClient::defer(WebRequest::State& state, std::function<InProcessAnswer()> make) {
  if (!worker_) worker_ = std::make_unique<BackgroundWorker>();
  auto slot = std::make_shared<DeferredAnswer>();
  state.deferred = slot;
  state.multi = multi_.get();
  multi_->deferred.insert(&state);
  worker_->post([slot, make = std::move(make)] {
    slot->answer = madeSafely(make);
    slot->ready.store(true, std::memory_order_release);
  });
}

void WebClient::pumpDeferred() {
  for (WebRequest::State* s : std::set(multi_->deferred)) {
    if (!s->deferred->ready.load(std::memory_order_acquire)) continue;
    applyAnswer(s, s->deferred->answer);
    s->deferred.reset();
    detach(s);
  }
}

void WebClient::pump() {
  if (!multi_->deferred.empty()) pumpDeferred();
  for (WebRequest::State* s : std::exchange(multi_->readLocally, {})) {
    s->done = true;
    s->progress = 1;
    s->multi = nullptr;
  }
  if (multi_->running.empty()) return;
  int stillRunning = 0;
  const CurlLibrary& curl = *multi_->curl;
  curl.multi_perform(multi_->handle, &stillRunning);
  int queued = 0;
  while (CURLMsg* message = curl.multi_info_read(multi_->handle, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    WebRequest::State* s = nullptr;
    curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &s);
    CURLcode code = message->data.result;
    if (!s) continue;
    finish(s, code);
    detach(s);
  }
}

void WebClient::serveInProcess(const std::string& host, InProcessResponder responder) {
  inProcess_[lowerCase(host)] = std::move(responder);
}

bool WebClient::isLocal(const std::string& url) const {
  if (lowerCase(url.substr(0, 7)) == "file://") return true;
  std::string host, target;
  return splitHttpsUrl(url, host, target) && inProcess_.count(host) > 0;
}

void WebClient::wait(double maxSeconds) {
  if (!(maxSeconds > 0)) return;
  if (multi_->running.empty()) {
    if (!multi_->deferred.empty() && worker_) worker_->waitForAJob(maxSeconds);
    return;
  }
  const int timeoutMs = static_cast<int>(std::ceil(std::min(maxSeconds, 60.0) * 1000.0));
  multi_->curl->multi_poll(multi_->handle, nullptr, 0, timeoutMs, nullptr);
}

Result<bool> WebClient::startMulti() {
  if (multi_->handle) return true;
  auto curl = curlLibrary();
  if (!curl) return Error{curl.error()};
  multi_->curl = *curl;
  multi_->handle = multi_->curl->multi_init();
  if (!multi_->handle) return Error{"cannot start the request"};
  return true;
}

size_t WebClient::active() const {
  return multi_->running.size() + multi_->readLocally.size() + multi_->deferred.size();
}

std::string progressPercentText(float progress) {
  return std::to_string(static_cast<int>(std::ceil(progress * 100.0f)));
}

}  // namespace nocturo
