#include "platform/FrameTask.hpp"

#include <exception>

#include "core/Log.hpp"
#include "platform/TaskScheduler.hpp"

namespace nocturo {

void FrameTask::promise_type::FinalAwaiter::await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  p.finished = true;
  p.state->done = true;
  p.state->onWaiterOrphaned = nullptr;
  auto waiter = std::exchange(p.state->waiter, {});
  // Nothing of this frame is touched after the waiter runs: it may destroy this task.
  if (waiter && !p.state->waiterStarting) waiter.resume();
}

void FrameTask::promise_type::unhandled_exception() {
  try {
    // Rethrown only to recover the type. The error ends this task once logged and does not reach
    // the waiter.
    throw;
  } catch (const std::exception& e) {
    Log::line(std::string("frame task ended by an error: ") + e.what());
  } catch (...) {
    Log::line("frame task ended by an unknown error");
  }
}

FrameTask::promise_type::~promise_type() {
  // Destroyed before finishing: whoever waits on us must not wait for ever.
  if (!finished && state->onWaiterOrphaned) state->onWaiterOrphaned();
  state->done = true;
  state->waiter = {};
  // And we no longer wait on anyone.
  if (awaiting) {
    // That task may still finish later and must not resume this frame, which is about to be freed.
    awaiting->waiter = {};
    awaiting->onWaiterOrphaned = nullptr;
  }
}

FrameTask& FrameTask::operator=(FrameTask&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

FrameTask::~FrameTask() {
  if (handle_) handle_.destroy();
}

namespace {

void waitOn(FrameTask::Handle waiter, const std::shared_ptr<TaskState>& state) {
  auto& p = waiter.promise();
  p.wait = FrameTask::Wait::Task;
  p.awaiting = state;
  state->waiter = waiter;
  state->onWaiterOrphaned = [waiter] {
    auto& wp = waiter.promise();
    wp.wait = FrameTask::Wait::None;  // resumed at the next task phase
    wp.awaiting.reset();
  };
}

}  // namespace

bool FrameTask::Awaiter::await_suspend(Handle parent) {
  auto& p = parent.promise();
  p.scheduler->adopt(child, p.owner);
  std::shared_ptr<TaskState> state = child.promise().state;
  waitOn(parent, state);
  state->waiterStarting = true;
  child.resume();
  state->waiterStarting = false;
  return !state->done;
}

void TaskHandle::Awaiter::await_suspend(FrameTask::Handle waiter) { waitOn(waiter, state); }

}  // namespace nocturo
