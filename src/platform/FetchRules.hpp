#pragma once
#include <string>

namespace nocturo {

// What a browser's transfer may fetch and how its outcome reads, as plain functions so that
// a native test can check them (platform/web has only the glue).

// Whether a page at pageOrigin ("https://example.org", "http://127.0.0.1:8080", as
// location.origin gives it) fetches url: any https:// URL; a path on the page's own origin
// ("/data/x", or an absolute URL of that origin) where that origin is https://, or is
// http://127.0.0.1 with a port, the loopback page the browser tests serve. No other http://,
// no other scheme (file:// is read by WebClient itself).
bool fetchAllowedFrom(const std::string& url, const std::string& pageOrigin);

// The error text of a status of 400 or more, as libcurl's status line gives it: a browser
// tells the reason phrase an HTTP/1.1 server sent ("HTTP/1.1 404 Not Found"), and none for
// HTTP/2, whose status line libcurl writes as "HTTP/2 404".
std::string fetchStatusLine(long status, const std::string& statusText);

// A transfer that ended without a status (the browser tells no more: no connection, a refused
// certificate or cross-origin answer all look alike): a time-out when it lasted the whole
// allowed time, in libcurl's words, else a failure to reach the server.
std::string fetchFailure(const std::string& url, double elapsedMs, long timeoutMs);

}  // namespace nocturo
