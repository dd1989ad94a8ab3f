#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace nocturo {

class SceneObject;
class TaskScheduler;

// Completion shared between a running task and those who hold a handle to it.
struct TaskState {
  bool done = false;
  std::coroutine_handle<> waiter;  // a task suspended in co_await on this one
  std::function<void()> onWaiterOrphaned;  // marks the waiter ready when this task is cancelled
};

// A frame task: a coroutine that the scheduler resumes on the main thread once its wait has
// ended. Created suspended; it runs when started (Component::startTask) or awaited by another
// task, up to its first wait, within that call.
class FrameTask {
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
    bool finished = false;

    FrameTask get_return_object() { return FrameTask(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    ~promise_type();
  };
  using Handle = std::coroutine_handle<promise_type>;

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
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{release()}; }

 private:
  explicit FrameTask(Handle handle) : handle_(handle) {}
  Handle handle_;
};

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
