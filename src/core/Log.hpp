#pragma once
#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "core/Result.hpp"

namespace nocturo {

// The debug log: plain lines without levels, to a sink (a log file in the app, stderr with
// --verbose, a capture in tests). Beside it, errors the user must act on go to an error
// sink, stderr by default, and into the debug log as well. Nothing secret is ever passed
// here: URLs (whose query carries the web-API key) are not logged.
class Log {
 public:
  using Sink = std::function<void(const std::string&)>;

  static void line(const std::string& text);
  // Replaces the sink and returns the previous one.
  static Sink setSink(Sink sink);

  static void error(const std::string& text);
  static Sink setErrorSink(Sink sink);
};

// A log file that rotates: once a line would take it past maxBytes, the file becomes
// path + ".1" (replacing an older one) and a new file begins, so the log never holds more
// than about twice maxBytes. Each line is written and flushed at once, so a run that is
// killed loses none of its lines.
class LogFile {
 public:
  static Result<std::unique_ptr<LogFile>> open(const std::string& path, size_t maxBytes);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  void write(const std::string& line);

 private:
  LogFile(std::string path, size_t maxBytes, std::FILE* file, size_t size);
  bool rotate();

  std::string path_;
  size_t maxBytes_;
  std::FILE* file_;
  size_t size_;
};

}  // namespace nocturo
