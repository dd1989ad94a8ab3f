#include "platform/FileUrl.hpp"

#include "platform/WebTransport.hpp"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace nocturo {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

std::optional<std::string> percentDecoded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
    // A NUL would cut the path short where the system reads it.
    if (low < 0 || (high == 0 && low == 0)) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

}  // namespace

std::optional<std::string> fileUrlPath(const std::string& url) {
  std::string lower = url.substr(0, 17);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  size_t pathStart = 0;
  if (lower.starts_with("file:///")) pathStart = 7;
  else if (lower.starts_with("file://localhost/")) pathStart = 16;
  else return std::nullopt;
  std::string path = url.substr(pathStart);
  if (const size_t end = path.find_first_of("?#"); end != std::string::npos) path.resize(end);
  return percentDecoded(path);
}

Result<std::vector<uint8_t>> readFileUrl(const std::string& url, size_t maxBytes) {
  const std::optional<std::string> path = fileUrlPath(url);
  if (!path) return Error{"refused URL: a file:// URL names a path on this machine"};
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path->c_str(), "rb"), std::fclose);
  if (!file) return Error{"Couldn't open file " + *path + ": " + std::strerror(errno)};
  std::vector<uint8_t> body;
  uint8_t buffer[1 << 16];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, file.get())) {
    if (body.size() + n > maxBytes)
      return Error{bodyLimitError(maxBytes)};
    body.insert(body.end(), buffer, buffer + n);
  }
  if (std::ferror(file.get())) return Error{"Couldn't read file " + *path + ": " + std::strerror(errno)};
  return body;
}

}  // namespace nocturo
