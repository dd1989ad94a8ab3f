#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/Coroutine.hpp"
#include "platform/TaskState.hpp"

namespace nocturo {

class SceneObject;
class TaskScheduler;

// A frame task: a coroutine that the scheduler resumes on the main thread once its wait has
// ended. Created suspended: it does not start until it is started (Component::startTask) or
// co_await'ed by another task, and then runs up to its first wait within that call. Calling a
// task function without starting or awaiting the task does nothing, hence [[nodiscard]].
class [[nodiscard]] FrameTask {
 public:
  enum class Wait { None, NextFrame, Seconds, EndOfFrame, Until, Task };

  struct promise_type {
    TaskScheduler* scheduler = nullptr;
    const SceneObject* owner = nullptr;
    std::shared_ptr<TaskState> state = std::make_shared<TaskState>();
    std::shared_ptr<TaskState> awaiting;  // the task this one waits for, if any
    Wait wait = Wait::None;
    uint64_t waitFrame = 0;   // frame in which the wait began
    double resumeAt = 0;      // engine time, for Wait::Seconds
    std::function<bool()> until;
    bool untilEveryFrame = true;  // false: the condition turns only when a transfer ends
    bool finished = false;

    FrameTask get_return_object() { return FrameTask(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // Awaiters resume the next coroutine by a plain call rather than by symmetric transfer
    // (await_suspend returning a handle): that needs tail calls, which WebAssembly engines
    // lack or which fail silently at -Os. Task chains are shallow, so the stack stays small.
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    ~promise_type();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  FrameTask(FrameTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  FrameTask& operator=(FrameTask&& other) noexcept;
  FrameTask(const FrameTask&) = delete;
  ~FrameTask();

  // Hands the coroutine over to whoever runs it (the scheduler).
  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a task that has not started runs it as a child with the awaiter's owner.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    // Runs the child up to its first wait; false (the parent goes on) when it finished there.
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{release()}; }

 private:
  explicit FrameTask(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace nocturo

// A task's body takes its waits and handles with it: whoever includes this header has them.
#include "platform/FrameWaits.hpp"
#include "platform/TaskHandle.hpp"
