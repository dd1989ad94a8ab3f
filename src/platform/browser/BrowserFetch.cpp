#include "platform/browser/BrowserFetch.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

#include "platform/FetchRules.hpp"

// Stops the XMLHttpRequest under a fetch and silences it: emscripten_fetch_close() of this
// toolchain frees the fetch but lets the request run on and write into the freed memory.
EM_JS(void, nocturo_fetch_abort, (unsigned id), {
  var xhr = (typeof Fetch !== 'undefined' && Fetch.xhrs) ? Fetch.xhrs[id - 1] : null;
  if (!xhr) return;
  xhr.onload = xhr.onerror = xhr.ontimeout = xhr.onprogress = xhr.onreadystatechange = null;
  try {
    xhr.abort();
  } catch (e) {
  }
});

// emscripten_fetch runs on XMLHttpRequest, which a test program under node has not.
EM_JS(int, nocturo_fetch_available, (), { return typeof XMLHttpRequest !== "undefined" ? 1 : 0; });

// Text results cross as UTF-8: their length first, then their bytes. Outside a page (the
// test programs under node) there is no origin, and only https:// is fetched.
EM_JS(int, nocturo_page_origin_length, (), {
  Module.nocturoOrigin = typeof location !== "undefined" ? String(location.origin) : "";
  return lengthBytesUTF8(Module.nocturoOrigin);
});
EM_JS(void, nocturo_page_origin_copy, (char* out, int size), { stringToUTF8(Module.nocturoOrigin, out, size); });

// "host\ntarget" of an absolute https URL as the browser reads it, or "" when it does not.
EM_JS(int, nocturo_url_split_length, (const char* url), {
  try {
    var u = new URL(UTF8ToString(url));
    Module.nocturoUrlSplit = u.protocol === 'https:' ? u.hostname + '\n' + u.pathname + u.search : "";
  } catch (e) {
    Module.nocturoUrlSplit = "";
  }
  return lengthBytesUTF8(Module.nocturoUrlSplit);
});
EM_JS(void, nocturo_url_split_copy, (char* out, int size), { stringToUTF8(Module.nocturoUrlSplit, out, size); });

namespace nocturo {
namespace {

template <class Length, class Copy>
std::string textFromPage(Length length, Copy copy) {
  std::string text(static_cast<size_t>(length()), '\0');
  copy(text.data(), static_cast<int>(text.size()) + 1);
  return text;
}

class BrowserTransfer final : public WebTransfer {
 public:
  BrowserTransfer(std::string url, size_t maxBody, long timeoutMs)
      : url_(std::move(url)), maxBody_(maxBody), timeoutMs_(timeoutMs), startMs_(emscripten_get_now()) {}
  ~BrowserTransfer() override { close(); }

  bool done() const override { return done_; }
  float progress() const override { return progress_; }
  long status() const override { return status_; }
  const std::string& error() const override { return error_; }
  std::vector<uint8_t> takeBody() override { return std::move(body_); }

  void start(const WebOptions&);
  void fail(std::string error) {
    error_ = std::move(error);
    end();
  }

 private:
  static void onSuccess(emscripten_fetch_t* fetch) { with(fetch, [&](BrowserTransfer& t) { t.succeeded(fetch); }); }
  static void onError(emscripten_fetch_t* fetch) { with(fetch, [&](BrowserTransfer& t) { t.failed(fetch); }); }
  static void onProgress(emscripten_fetch_t* fetch) { with(fetch, [&](BrowserTransfer& t) { t.moved(fetch); }); }
  template <class F>
  static void with(emscripten_fetch_t* fetch, F f) {
    // A closed transfer's fetch has no user data; its late calls are dropped.
    if (auto* t = static_cast<BrowserTransfer*>(fetch->userData)) f(*t);
  }

  void succeeded(emscripten_fetch_t* fetch) {
    status_ = fetch->status;
    if (fetch->numBytes > maxBody_) error_ = bodyLimitError(maxBody_);
    else if (status_ >= 400) error_ = fetchStatusLine(status_, fetch->statusText);
    else body_.assign(fetch->data, fetch->data + fetch->numBytes);
    end();
  }
  void failed(emscripten_fetch_t* fetch) {
    status_ = fetch->status;
    if (status_ >= 400) error_ = fetchStatusLine(status_, fetch->statusText);
    else error_ = fetchFailure(url_, emscripten_get_now() - startMs_, timeoutMs_);
    end();
  }
  void moved(emscripten_fetch_t* fetch) {
    // Without streaming, dataOffset is what arrived so far and totalBytes what the server
    // announced (0 when it did not).
    const uint64_t arrived = fetch->dataOffset + fetch->numBytes;
    if (arrived > maxBody_ || fetch->totalBytes > maxBody_) return fail(bodyLimitError(maxBody_));
    progress_ = fetch->totalBytes > 0 ? std::clamp(static_cast<float>(arrived) / fetch->totalBytes, 0.0f, 1.0f) : 0.0f;
  }
  void end() {
    done_ = true;
    progress_ = 1;
    close();
  }
  void close() {
    if (!fetch_) return;
    emscripten_fetch_t* fetch = std::exchange(fetch_, nullptr);
    fetch->userData = nullptr;
    if (fetch->readyState != 4) nocturo_fetch_abort(fetch->id);  // 4: the request is done
    emscripten_fetch_close(fetch);
  }

  std::string url_;
  size_t maxBody_;
  long timeoutMs_;
  double startMs_;
  emscripten_fetch_t* fetch_ = nullptr;
  bool done_ = false;
  float progress_ = 0;
  long status_ = 0;
  std::string error_;
  std::vector<uint8_t> body_;
};

void BrowserTransfer::start(const WebOptions& options) {
  if (!nocturo_fetch_available()) return fail("cannot start the request: no XMLHttpRequest here");
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(std::max(options.totalTimeoutMs, 0L));
  attr.userData = this;
  attr.onsuccess = onSuccess;
  attr.onerror = onError;
  attr.onprogress = onProgress;
  fetch_ = emscripten_fetch(&attr, url_.c_str());
  if (!fetch_) fail("cannot start the request");
}

}  // namespace

BrowserTransport::BrowserTransport(WebOptions options)
    : options_(std::move(options)), pageOrigin_(textFromPage(nocturo_page_origin_length, nocturo_page_origin_copy)) {}

bool BrowserTransport::fetches(const std::string& url) const { return fetchAllowedFrom(url, pageOrigin_); }

std::unique_ptr<WebTransfer> BrowserTransport::get(const std::string& url, size_t maxBodyBytes) {
  auto transfer = std::make_unique<BrowserTransfer>(url, maxBodyBytes, options_.totalTimeoutMs);
  transfer->start(options_);
  return transfer;
}

bool BrowserTransport::splitHttpsUrl(const std::string& url, std::string& host, std::string& target) {
  const std::string split =
      textFromPage([&] { return nocturo_url_split_length(url.c_str()); }, nocturo_url_split_copy);
  const size_t newline = split.find('\n');
  if (newline == std::string::npos) return false;
  host = split.substr(0, newline);
  target = split.substr(newline + 1);
  return !host.empty();
}

std::unique_ptr<WebTransport> makeWebTransport(const WebOptions& options) {
  return std::make_unique<BrowserTransport>(options);
}

}  // namespace nocturo
