#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace nocturo {

// One thread that runs jobs in the order given, for work too long for a frame (drawing a map
// picture). A job must not touch the main thread's state: it hands its result over through
// what it captured, and the main thread picks it up between frames.
class BackgroundWorker {
 public:
  BackgroundWorker();
  // Jobs not yet begun are dropped; the one running is finished first.
  ~BackgroundWorker();
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;

  // Whether this build can run one: a WebAssembly build without threads cannot, and its
  // callers do the work at once instead.
  static constexpr bool available() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
  }

  void post(std::function<void()> job);
  // Blocks until a job ends or maxSeconds have passed.
  void waitForAJob(double maxSeconds);

 private:
  void loop();

  std::mutex mutex_;
  std::condition_variable wake_, ended_;
  std::deque<std::function<void()>> jobs_;
  uint64_t endedCount_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace nocturo
