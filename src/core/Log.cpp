#include "core/Log.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace nocturo {
namespace {

Log::Sink& sink() {
  static Log::Sink current = [](const std::string& text) { std::cerr << text << '\n'; };
  return current;
}

Log::Sink& errorSink() {
  static Log::Sink current = [](const std::string& text) { std::cerr << text << '\n'; };
  return current;
}

}  // namespace

void Log::line(const std::string& text) {
  if (sink()) sink()(text);
}

Log::Sink Log::setSink(Sink next) {
  Sink previous = std::move(sink());
  sink() = std::move(next);
  return previous;
}

void Log::error(const std::string& text) {
  if (errorSink()) errorSink()(text);
  line(text);
}

Log::Sink Log::setErrorSink(Sink next) {
  Sink previous = std::move(errorSink());
  errorSink() = std::move(next);
  return previous;
}

Result<std::unique_ptr<LogFile>> LogFile::open(const std::string& path, size_t maxBytes) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return Error{"cannot open the log " + path + ": " + std::strerror(errno)};
  const auto size = std::filesystem::file_size(path, ec);
  return std::unique_ptr<LogFile>(new LogFile(path, maxBytes, file, ec ? 0 : static_cast<size_t>(size)));
}

LogFile::LogFile(std::string path, size_t maxBytes, std::FILE* file, size_t size)
    : path_(std::move(path)), maxBytes_(maxBytes), file_(file), size_(size) {}

LogFile::~LogFile() {
  if (file_) std::fclose(file_);
}

bool LogFile::rotate() {
  std::fclose(file_);
  std::error_code ec;
  std::filesystem::rename(path_, path_ + ".1", ec);
  file_ = std::fopen(path_.c_str(), ec ? "ab" : "wb");
  size_ = 0;
  return file_ != nullptr;
}

void LogFile::write(const std::string& line) {
  if (!file_) return;
  if (size_ > 0 && size_ + line.size() + 1 > maxBytes_ && !rotate()) return;
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
  size_ += line.size() + 1;
}

}  // namespace nocturo
