#pragma once
#include <coroutine>
#include <functional>

namespace nocturo {

// Completion shared between a running task and those who hold a handle to it.
struct TaskState {
  bool done = false;
  std::coroutine_handle<> waiter;  // a task suspended in co_await on this one
  std::function<void()> onWaiterOrphaned;  // marks the waiter ready when this task is cancelled
};

}  // namespace nocturo
