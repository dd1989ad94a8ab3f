#pragma once
#include <string>
#include <vector>

#include "core/Log.hpp"

namespace nocturo::testing {

// Collects debug log lines for the lifetime of the object.
class LogCapture {
 public:
  LogCapture() {
    previous_ = Log::setSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { Log::setSink(std::move(previous_)); }
  bool contains(const std::string& needle) const {
    for (const auto& l : lines)
      if (l.find(needle) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  Log::Sink previous_;
};

}  // namespace nocturo::testing
