#include "core/Files.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace nocturo {
namespace fs = std::filesystem;

std::string Files::defaultDataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return join(xdg, "nocturo");
  const char* home = std::getenv("HOME");
  return join(join(home && *home ? home : ".", ".local/share"), "nocturo");
}

std::string Files::defaultCacheDirectory() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return join(xdg, "nocturo");
  const char* home = std::getenv("HOME");
  return join(join(home && *home ? home : ".", ".cache"), "nocturo");
}

std::string Files::defaultStateDirectory() {
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg) return join(xdg, "nocturo");
  const char* home = std::getenv("HOME");
  return join(join(home && *home ? home : ".", ".local/state"), "nocturo");
}

Files::Files(std::string dataDirectory) : dataDirectory_(std::move(dataDirectory)) {}

Result<bool> Files::ensureDataDirectory() const {
  std::error_code ec;
  fs::create_directories(dataDirectory_, ec);
  if (ec) return Error{"cannot create " + dataDirectory_ + ": " + ec.message()};
  return true;
}

std::string Files::join(const std::string& directory, const std::string& name) {
  return (fs::path(directory) / name).string();
}

bool Files::exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

Result<bool> Files::remove(const std::string& path) {
  std::error_code ec;
  bool removed = fs::remove(path, ec);
  if (ec) return Error{"cannot delete " + path + ": " + ec.message()};
  return removed;
}

Result<std::string> Files::readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{"cannot open " + path + ": " + std::strerror(errno)};
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Error{"cannot read " + path};
  return text.str();
}

Result<std::string> Files::readText(const std::string& path, size_t maxBytes) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) return Error{"cannot open " + path + ": " + ec.message()};
  if (size > maxBytes)
    return Error{path + " has " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed"};
  auto text = readText(path);
  if (text && text->size() > maxBytes) return Error{path + " grew past " + std::to_string(maxBytes) + " bytes"};
  return text;
}

Result<std::vector<std::string>> Files::readLines(const std::string& path) {
  auto text = readText(path);
  if (!text) return Error{text.error()};
  return splitLines(*text);
}

Result<bool> Files::writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return Error{"cannot create " + path + ": " + std::strerror(errno)};
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  if (!out) return Error{"cannot write " + path};
  return true;
}

Result<bool> Files::writeAtomically(const std::string& path, const std::string& bytes) {
  const std::string side = path + ".part";
  auto failed = [&](const std::string& what, int code) -> Result<bool> {
    std::error_code ignored;
    fs::remove(side, ignored);
    return Error{"cannot " + what + " " + path + ": " + std::strerror(code)};
  };
  std::error_code ec;
  if (fs::is_directory(path, ec)) return failed("write", EISDIR);
  std::FILE* file = std::fopen(side.c_str(), "wb");
  if (!file) return failed("create", errno);
  const size_t put = std::fwrite(bytes.data(), 1, bytes.size(), file);
  const int writeError = put == bytes.size() && std::fflush(file) == 0 ? 0 : (errno ? errno : EIO);
  const int closeError = std::fclose(file) == 0 ? 0 : errno;
  if (writeError || closeError) return failed("write", writeError ? writeError : closeError);
  if (std::rename(side.c_str(), path.c_str()) != 0) return failed("move into place", errno);
  return true;
}

Result<bool> Files::rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) return Error{"cannot move " + from + " to " + to + ": " + ec.message()};
  return true;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace nocturo
