#pragma once
#include <string>

#include "core/Result.hpp"

namespace nocturo {

// A static-map request as the embedded service reads it from the URL's query.
struct StaticMapRequest {
  float lat = 0, lon = 0;  // centre, degrees
  int zoom = 10;           // 0..21
  int size = 512;          // logical pixels, width = height, 1..640
  int scale = 1;           // 1 or 2
  std::string mapType = "roadmap";
  int pixels() const { return size * scale; }
};

// Reads center, zoom, size ("WxH", square only), scale and maptype; key and sensor are
// accepted and ignored. A request without a centre, or with a value out of range, is refused
// with the reason, as the web service refuses it.
Result<StaticMapRequest> parseStaticMapRequest(const std::string& url);

}  // namespace nocturo
