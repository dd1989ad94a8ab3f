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
// Resumes on the first frame after the wait began in which the condition holds. A condition
// that only a transfer's end (or an answer made in process) can turn sets everyFrame to
// false: a loop that draws on change then runs no frames for it until the transfer ends.
struct WaitUntil {
  std::function<bool()> condition;
  bool everyFrame = true;
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameTask::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace nocturo
