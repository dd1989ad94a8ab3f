#include "platform/FetchRules.hpp"

#include <algorithm>
#include <cmath>

namespace nocturo {
namespace {

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// "scheme://host[:port]" of an absolute URL, lower case; empty when it has none.
std::string originOf(const std::string& url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string::npos) return {};
  const size_t end = url.find_first_of("/?#", scheme + 3);
  return lowerCase(url.substr(0, end));
}

bool loopbackTestOrigin(const std::string& origin) {
  constexpr std::string_view kLoopback = "http://127.0.0.1:";
  if (!origin.starts_with(kLoopback) || origin.size() == kLoopback.size()) return false;
  return std::all_of(origin.begin() + kLoopback.size(), origin.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool fetchAllowedFrom(const std::string& url, const std::string& pageOrigin) {
  if (lowerCase(url.substr(0, 8)) == "https://") return true;
  const std::string page = lowerCase(pageOrigin);
  if (!page.starts_with("https://") && !loopbackTestOrigin(page)) return false;
  // A path of the page's own origin; "//host/…" would name another host.
  if (url.starts_with("/")) return !url.starts_with("//") && !url.starts_with("/\\");
  return originOf(url) == page;
}

std::string fetchStatusLine(long status, const std::string& statusText) {
  if (statusText.empty()) return "HTTP/2 " + std::to_string(status);
  return "HTTP/1.1 " + std::to_string(status) + " " + statusText;
}

std::string fetchFailure(const std::string& url, double elapsedMs, long timeoutMs) {
  // The browser's timer and ours start a moment apart.
  if (timeoutMs > 0 && elapsedMs + 50 >= static_cast<double>(timeoutMs))
    return "Operation timed out after " + std::to_string(static_cast<long>(std::lround(elapsedMs))) + " milliseconds";
  const std::string origin = originOf(url);
  return "Could not reach " + (origin.empty() ? url : origin) + " (the browser gives no reason)";
}

}  // namespace nocturo
