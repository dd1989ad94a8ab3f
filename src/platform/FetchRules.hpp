#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace nocturo {

// What a browser's transfer may fetch and how its outcome reads, as plain functions so that
// a native test can check them (platform/browser has only the glue); header-only, so that no
// library stands between the two.

// Whether a page at pageOrigin ("https://example.org", "http://127.0.0.1:8080", as
// location.origin gives it) fetches url: any https:// URL; a path on the page's own origin
// ("/data/x", or an absolute URL of that origin) where that origin is https://, or plain
// http:// of this machine's loopback (127.0.0.1, localhost, [::1]), where the browser tests
// and a phone forwarded over USB load the page. No other http://, no other scheme (file://
// is read by WebClient itself).
inline bool fetchAllowedFrom(const std::string& url, const std::string& pageOrigin);

// The error text of a status of 400 or more, as libcurl's status line gives it: a browser
// tells the reason phrase an HTTP/1.1 server sent ("HTTP/1.1 404 Not Found"), and none for
// HTTP/2, whose status line libcurl writes as "HTTP/2 404".
inline std::string fetchStatusLine(long status, const std::string& statusText);

// A transfer that ended without a status (the browser tells no more: no connection, a refused
// certificate or cross-origin answer all look alike): a time-out when it lasted the whole
// allowed time, in libcurl's words, else a failure to reach the server.
inline std::string fetchFailure(const std::string& url, double elapsedMs, long timeoutMs);

namespace detail {

inline std::string fetchLowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// "scheme://host[:port]" of an absolute URL, lower case; empty when it has none.
inline std::string originOf(const std::string& url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string::npos) return {};
  const size_t end = url.find_first_of("/?#", scheme + 3);
  return fetchLowerCase(url.substr(0, end));
}

// A page this machine serves to itself: the browser tests' (127.0.0.1), and a phone's
// forwarded over USB (adb reverse, localhost). Browsers count these as secure pages.
inline bool loopbackOrigin(const std::string& origin) {
  for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
    if (!origin.starts_with(host)) continue;
    const std::string_view port = std::string_view(origin).substr(host.size());
    if (port.empty()) return true;
    return port.size() > 1 && port[0] == ':' &&
           std::all_of(port.begin() + 1, port.end(), [](char c) { return c >= '0' && c <= '9'; });
  }
  return false;
}

}  // namespace detail

inline bool fetchAllowedFrom(const std::string& url, const std::string& pageOrigin) {
  if (detail::fetchLowerCase(url.substr(0, 8)) == "https://") return true;
  const std::string page = detail::fetchLowerCase(pageOrigin);
  if (!page.starts_with("https://") && !detail::loopbackOrigin(page)) return false;
  // A path of the page's own origin; "//host/…" would name another host.
  if (url.starts_with("/")) return !url.starts_with("//") && !url.starts_with("/\\");
  return detail::originOf(url) == page;
}

inline std::string fetchStatusLine(long status, const std::string& statusText) {
  if (statusText.empty()) return "HTTP/2 " + std::to_string(status);
  return "HTTP/1.1 " + std::to_string(status) + " " + statusText;
}

inline std::string fetchFailure(const std::string& url, double elapsedMs, long timeoutMs) {
  // The browser's timer and ours start a moment apart.
  if (timeoutMs > 0 && elapsedMs + 50 >= static_cast<double>(timeoutMs))
    return "Operation timed out after " + std::to_string(static_cast<long>(std::lround(elapsedMs))) + " milliseconds";
  const std::string origin = detail::originOf(url);
  return "Could not reach " + (origin.empty() ? url : origin) + " (the browser gives no reason)";
}

}  // namespace nocturo
