#include "platform/BackgroundWorker.hpp"

#include <chrono>

namespace nocturo {

BackgroundWorker::BackgroundWorker() : thread_([this] { loop(); }) {}

BackgroundWorker::~BackgroundWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

void BackgroundWorker::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void BackgroundWorker::waitForAJob(double maxSeconds) {
  if (!(maxSeconds > 0)) return;
  std::unique_lock lock(mutex_);
  const uint64_t seen = endedCount_;
  ended_.wait_for(lock, std::chrono::duration<double>(maxSeconds), [&] { return endedCount_ != seen; });
}

void BackgroundWorker::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
    ++endedCount_;
    ended_.notify_all();
  }
}

}  // namespace nocturo
