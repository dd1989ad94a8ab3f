#pragma once
#include <memory>
#include <utility>

#include "platform/FrameTask.hpp"
#include "platform/TaskState.hpp"

namespace nocturo {

// A started task seen from outside: done flag, and awaitable from another task.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}
  bool done() const { return !state_ || state_->done; }

  struct Awaiter {
    std::shared_ptr<TaskState> state;
    bool await_ready() const noexcept { return !state || state->done; }
    void await_suspend(FrameTask::Handle waiter);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<TaskState> state_;
};

}  // namespace nocturo
