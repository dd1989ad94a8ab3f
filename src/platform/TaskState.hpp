#pragma once
#include <functional>

#include "platform/Coroutine.hpp"

namespace nocturo {

// Completion shared between a running task and those who hold a handle to it.
struct TaskState {
  bool done = false;
  coro::coroutine_handle<> waiter;  // a task suspended in co_await on this one
  // The waiter is still inside the co_await that started this task: a finish then hands
  // control back through that co_await instead of resuming the waiter.
  bool waiterStarting = false;
  std::function<void()> onWaiterOrphaned;  // marks the waiter ready when this task is cancelled
};

}  // namespace nocturo
