#pragma once
#include <sys/resource.h>

#include <csignal>

namespace nocturo::testing {

// A disk that is full from now on, for this process: no write may reach past `bytes` of a
// file (EFBIG instead of the SIGXFSZ that would end the test). Only the soft limit moves, so
// the old one comes back when the object goes, even without privileges. Pipes (the test's
// own output) are not files and are not touched.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 0) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = saved_;
    full.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace nocturo::testing
