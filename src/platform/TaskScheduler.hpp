#pragma once
#include <cstdint>
#include <vector>

#include "platform/FrameTask.hpp"

namespace nocturo {

// Runs frame tasks on the main thread. Tasks interleave only at their waits.
class TaskScheduler {
 public:
  TaskScheduler() = default;
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Starts the task (it runs to its first wait now) and keeps it until it ends or its owner
  // is destroyed.
  TaskHandle start(FrameTask task, const SceneObject* owner);
  // Takes a child that a parent task awaits; the parent transfers control to it.
  void adopt(FrameTask::Handle child, const SceneObject* owner);

  void beginFrame(uint64_t frame, double time) { frame_ = frame; time_ = time; }
  void resumeReady();
  void resumeEndOfFrame();
  void cancelOwnedBy(const SceneObject* owner);
  void cancelAll();

  // Whether a task waits on something only a frame can see (the next frame, the end of one,
  // a condition polled every frame), and the earliest engine time a timed wait ends
  // (infinity for none): what a loop that draws on change must wake for.
  bool wantsEveryFrame() const;
  double nextTimedWake() const;

  uint64_t frame() const { return frame_; }
  double time() const { return time_; }
  size_t running() const;

 private:
  bool ready(const FrameTask::promise_type& p) const;
  void resume(FrameTask::Handle h);
  void reap();

  std::vector<FrameTask::Handle> tasks_;
  uint64_t frame_ = 0;
  double time_ = 0;
  int depth_ = 0;  // nesting of resumes in progress
};

}  // namespace nocturo
