#pragma once
#include "platform/WebTransport.hpp"

namespace nocturo {

// Transfers through the browser (emscripten_fetch, an XMLHttpRequest underneath), the body
// loaded to memory and nothing kept in the browser's own store. What may be fetched is
// fetchAllowedFrom() of the page's origin; the browser verifies TLS against its own roots and
// follows redirects, and a cross-origin server must allow the page (CORS) or the transfer
// fails. A body over the limit aborts the transfer as soon as the progress or the length the
// server announced shows it. Callbacks arrive between frames on the page's own event loop:
// pump() has nothing to do and wait() never blocks.
class BrowserTransport final : public WebTransport {
 public:
  explicit BrowserTransport(WebOptions options);

  bool fetches(const std::string& url) const override;
  std::unique_ptr<WebTransfer> get(const std::string& url, size_t maxBodyBytes) override;
  void pump() override {}
  void wait(double) override {}
  bool splitHttpsUrl(const std::string& url, std::string& host, std::string& target) override;

 private:
  WebOptions options_;
  std::string pageOrigin_;
};

}  // namespace nocturo
