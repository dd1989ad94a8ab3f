#pragma once
#include <set>

#include "platform/WebTransport.hpp"
#include "platform/native/CurlLibrary.hpp"

namespace nocturo {

class CurlTransfer;

// Transfers on one libcurl multi handle, loaded with the library at the first transfer (the
// sky report and scripted sessions never need it). TLS is verified against the CA directory or
// the CA file of the options; only https://, redirects included.
class CurlTransport final : public WebTransport {
 public:
  explicit CurlTransport(WebOptions options) : options_(std::move(options)) {}
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  bool fetches(const std::string& url) const override;
  std::unique_ptr<WebTransfer> get(const std::string& url, size_t maxBodyBytes) override;
  void pump() override;
  void wait(double maxSeconds) override;
  bool splitHttpsUrl(const std::string& url, std::string& host, std::string& target) override;

  // For the transfers: they leave the multi handle when dropped.
  void remove(CurlTransfer* transfer);

 private:
  Result<bool> startMulti();

  WebOptions options_;
  const CurlLibrary* curl_ = nullptr;  // set with multi_
  CURLM* multi_ = nullptr;
  std::set<CurlTransfer*> running_;
};

}  // namespace nocturo
