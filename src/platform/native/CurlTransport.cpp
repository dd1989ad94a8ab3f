#include "platform/native/CurlTransport.hpp"

#include <algorithm>
#include <cmath>

namespace nocturo {

class CurlTransfer final : public WebTransfer {
 public:
  CurlTransfer(size_t maxBody) : maxBody_(maxBody) {}
  ~CurlTransfer() override {
    if (transport_) transport_->remove(this);
    if (easy_) curl_->easy_cleanup(easy_);
  }
  bool done() const override { return done_; }
  float progress() const override { return progress_; }
  long status() const override { return status_; }
  const std::string& error() const override { return error_; }
  std::vector<uint8_t> takeBody() override { return std::move(body_); }

  void fail(std::string error) {
    error_ = std::move(error);
    done_ = true;
  }
  void configure(const CurlLibrary* curl, const std::string& url, const WebOptions& o);
  void finish(CURLcode code);

  static size_t onBody(char* data, size_t size, size_t count, void* user);
  static size_t onHeader(char* data, size_t size, size_t count, void* user);
  static int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);

  const CurlLibrary* curl_ = nullptr;
  CURL* easy_ = nullptr;
  CurlTransport* transport_ = nullptr;  // while on the multi handle

 private:
  size_t maxBody_;
  bool done_ = false;
  bool overLimit_ = false;
  float progress_ = 0;
  long status_ = 0;
  std::string error_;
  std::string statusLine_;
  std::vector<uint8_t> body_;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
};

size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<CurlTransfer*>(user);
  size_t n = size * count;
  if (t->body_.size() + n > t->maxBody_) {
    t->overLimit_ = true;
    return 0;  // aborts the transfer
  }
  t->body_.insert(t->body_.end(), data, data + n);
  return n;
}

size_t CurlTransfer::onHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<CurlTransfer*>(user);
  std::string line(data, size * count);
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.pop_back();
    t->statusLine_ = line;
  }
  return size * count;
}

int CurlTransfer::onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto* t = static_cast<CurlTransfer*>(user);
  t->progress_ = total > 0 ? std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
  return 0;
}

void CurlTransfer::configure(const CurlLibrary* curl, const std::string& url, const WebOptions& o) {
  curl_ = curl;
  easy_ = curl->easy_init();
  CURL* easy = easy_;
  const auto setopt = curl->easy_setopt;
  // The size limit is the request's (maxBody_), which defaults to the client's.
  setopt(easy, CURLOPT_URL, url.c_str());
  setopt(easy, CURLOPT_PRIVATE, this);
  setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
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
  setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBody_));
  setopt(easy, CURLOPT_NOSIGNAL, 1L);
  setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
  setopt(easy, CURLOPT_WRITEDATA, this);
  setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
  setopt(easy, CURLOPT_HEADERDATA, this);
  setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
  setopt(easy, CURLOPT_XFERINFODATA, this);
  setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

void CurlTransfer::finish(CURLcode code) {
  curl_->easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status_);
  if (overLimit_ || code == CURLE_FILESIZE_EXCEEDED) error_ = bodyLimitError(maxBody_);
  else if (code != CURLE_OK) error_ = errorBuffer_[0] ? errorBuffer_ : curl_->easy_strerror(code);
  else if (status_ >= 400) error_ = httpStatusError(status_, statusLine_);
  done_ = true;
  progress_ = 1;
}

namespace {

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

CurlTransport::~CurlTransport() {
  for (CurlTransfer* t : std::set(running_)) remove(t);
  if (multi_) curl_->multi_cleanup(multi_);
}

bool CurlTransport::fetches(const std::string& url) const { return lowerCase(url.substr(0, 8)) == "https://"; }

std::unique_ptr<WebTransfer> CurlTransport::get(const std::string& url, size_t maxBodyBytes) {
  auto transfer = std::make_unique<CurlTransfer>(maxBodyBytes);
  if (auto started = startMulti(); !started) {
    transfer->fail(started.error());
    return transfer;
  }
  transfer->configure(curl_, url, options_);
  if (curl_->multi_add_handle(multi_, transfer->easy_) != CURLM_OK) {
    transfer->fail("cannot start the request");
  } else {
    transfer->transport_ = this;
    running_.insert(transfer.get());
  }
  return transfer;
}

void CurlTransport::remove(CurlTransfer* transfer) {
  if (!running_.erase(transfer)) return;
  curl_->multi_remove_handle(multi_, transfer->easy_);
  transfer->transport_ = nullptr;
}

void CurlTransport::pump() {
  if (running_.empty()) return;
  int stillRunning = 0;
  curl_->multi_perform(multi_, &stillRunning);
  int queued = 0;
  while (CURLMsg* message = curl_->multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CurlTransfer* t = nullptr;
    curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
    if (!t) continue;
    t->finish(message->data.result);
    remove(t);
  }
}

void CurlTransport::wait(double maxSeconds) {
  if (running_.empty() || !(maxSeconds > 0)) return;
  const int timeoutMs = static_cast<int>(std::ceil(std::min(maxSeconds, 60.0) * 1000.0));
  curl_->multi_poll(multi_, nullptr, 0, timeoutMs, nullptr);
}

bool CurlTransport::splitHttpsUrl(const std::string& url, std::string& host, std::string& target) {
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

Result<bool> CurlTransport::startMulti() {
  if (multi_) return true;
  auto curl = curlLibrary();
  if (!curl) return Error{curl.error()};
  curl_ = *curl;
  multi_ = curl_->multi_init();
  if (!multi_) return Error{"cannot start the request"};
  return true;
}

std::unique_ptr<WebTransport> makeWebTransport(const WebOptions& options) {
  return std::make_unique<CurlTransport>(options);
}

}  // namespace nocturo
