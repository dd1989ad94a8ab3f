#pragma once
#include <functional>

#include "platform/FrameTask.hpp"

namespace nocturo {

// Awaitables for the waits a task may take.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameTask::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameTask::Handle h) const;
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameTask::Handle h) const;
  void await_resume() const noexcept {}
};
// Resumes on the first frame after the wait began in which the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameTask::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace nocturo
