#include "platform/CaptureQueue.hpp"

#include "core/Log.hpp"

namespace nocturo {

void CaptureQueue::writeAll(const Image& frame) {
  for (const std::string& path : pending_) {
    if (auto r = writePng(frame, path); r) {
      written_.push_back(path);
    } else {
      Log::line("capture: " + r.error());
      failures_.push_back({path, r.error()});
    }
  }
  pending_.clear();
}

}  // namespace nocturo
