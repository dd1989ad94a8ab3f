#pragma once
#include <string>
#include <vector>

#include "platform/Devices.hpp"
#include "platform/Image.hpp"

namespace nocturo {

// The captures asked for since the last frame, all written from one picture of it, with where
// each went and why one could not be: what every back end's screen capture keeps.
class CaptureQueue {
 public:
  void add(std::string path) { pending_.push_back(std::move(path)); }
  bool empty() const { return pending_.empty(); }
  // Writes the picture to every path asked for, then forgets them.
  void writeAll(const Image& frame);
  const std::vector<std::string>& written() const { return written_; }
  const std::vector<CaptureFailure>& failures() const { return failures_; }

 private:
  std::vector<std::string> pending_;
  std::vector<std::string> written_;
  std::vector<CaptureFailure> failures_;
};

}  // namespace nocturo
