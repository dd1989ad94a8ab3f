#include "map/offline/StaticMapRequest.hpp"

#include <charconv>
#include <cmath>
#include <map>
#include <string_view>

namespace nocturo {
namespace {

std::map<std::string, std::string> queryParameters(const std::string& url) {
  std::map<std::string, std::string> out;
  const auto question = url.find('?');
  if (question == std::string::npos) return out;
  std::string_view rest(url);
  rest.remove_prefix(question + 1);
  if (const auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
  while (!rest.empty()) {
    const auto amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
    if (pair.empty()) continue;  // the empty parameter "&&" of a key-first query
    const auto eq = pair.find('=');
    out.emplace(std::string(pair.substr(0, eq)), eq == std::string_view::npos ? "" : std::string(pair.substr(eq + 1)));
  }
  return out;
}

bool parseInt(std::string_view text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

bool parseFloat(std::string_view text, float& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

Result<bool> readCenter(const std::string& text, StaticMapRequest& r) {
  // Commas may come percent-encoded.
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "%2C") == 0 || text.compare(i, 3, "%2c") == 0) {
      plain += ',';
      i += 2;
    } else {
      plain += text[i];
    }
  }
  const auto comma = plain.find(',');
  if (comma == std::string::npos || !parseFloat(std::string_view(plain).substr(0, comma), r.lat) ||
      !parseFloat(std::string_view(plain).substr(comma + 1), r.lon))
    return Error{"center must be latitude,longitude"};
  if (r.lat < -90 || r.lat > 90 || r.lon < -180 || r.lon > 180) return Error{"center out of range"};
  return true;
}

Result<bool> readSize(const std::string& text, StaticMapRequest& r) {
  const auto x = text.find('x');
  int width = 0, height = 0;
  if (x == std::string::npos || !parseInt(std::string_view(text).substr(0, x), width) ||
      !parseInt(std::string_view(text).substr(x + 1), height))
    return Error{"size must be WIDTHxHEIGHT"};
  if (width != height) return Error{"only square maps are drawn"};
  if (width < 1 || width > 640) return Error{"size must be 1 to 640 pixels"};
  r.size = width;
  return true;
}

}  // namespace

Result<StaticMapRequest> parseStaticMapRequest(const std::string& url) {
  const auto q = queryParameters(url);
  StaticMapRequest r;
  auto center = q.find("center");
  if (center == q.end()) return Error{"center or markers required"};
  if (auto ok = readCenter(center->second, r); !ok) return Error{ok.error()};
  if (auto zoom = q.find("zoom"); zoom != q.end() && (!parseInt(zoom->second, r.zoom) || r.zoom < 0 || r.zoom > 21))
    return Error{"zoom must be 0 to 21"};
  auto size = q.find("size");
  if (size == q.end()) return Error{"size required"};
  if (auto ok = readSize(size->second, r); !ok) return Error{ok.error()};
  if (auto scale = q.find("scale"); scale != q.end() && (!parseInt(scale->second, r.scale) || (r.scale != 1 && r.scale != 2)))
    return Error{"scale must be 1 or 2"};
  if (auto type = q.find("maptype"); type != q.end()) {
    if (type->second != "roadmap" && type->second != "satellite" && type->second != "terrain" && type->second != "hybrid")
      return Error{"unknown maptype"};
    r.mapType = type->second;
  }
  return r;
}

}  // namespace nocturo
