#include "platform/TaskScheduler.hpp"

#include <algorithm>
#include <limits>

namespace nocturo {

TaskScheduler::~TaskScheduler() { cancelAll(); }

TaskHandle TaskScheduler::start(FrameTask task, const SceneObject* owner) {
  FrameTask::Handle h = task.release();
  if (!h) return {};
  auto state = h.promise().state;
  adopt(h, owner);
  resume(h);
  if (depth_ == 0) reap();  // inside a phase, the phase reaps; indices must stay put
  return TaskHandle(state);
}

void TaskScheduler::adopt(FrameTask::Handle child, const SceneObject* owner) {
  auto& p = child.promise();
  p.scheduler = this;
  p.owner = owner;
  p.wait = FrameTask::Wait::None;
  tasks_.push_back(child);
}

bool TaskScheduler::ready(const FrameTask::promise_type& p) const {
  if (p.finished) return false;
  switch (p.wait) {
    case FrameTask::Wait::None: return true;
    case FrameTask::Wait::NextFrame: return frame_ > p.waitFrame;
    case FrameTask::Wait::Seconds: return frame_ > p.waitFrame && time_ >= p.resumeAt;
    case FrameTask::Wait::Until: return frame_ > p.waitFrame && p.until && p.until();
    case FrameTask::Wait::EndOfFrame:
    case FrameTask::Wait::Task: return false;
  }
  return false;
}

void TaskScheduler::resume(FrameTask::Handle h) {
  auto& p = h.promise();
  p.wait = FrameTask::Wait::None;
  p.until = nullptr;
  p.untilEveryFrame = true;
  ++depth_;
  h.resume();
  --depth_;
}

void TaskScheduler::resumeReady() {
  // Tasks started during this phase have already run to their first wait.
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
    FrameTask::Handle h = tasks_[i];
    if (ready(h.promise())) resume(h);
  }
  reap();
}

void TaskScheduler::resumeEndOfFrame() {
  // A wait begun between frames, or in this very phase, has no end of its own frame left to
  // see: it ends at the next end of frame rather than never. A task resumed here that waits
  // again sits at an index already passed, so it runs once per end of frame.
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
    FrameTask::Handle h = tasks_[i];
    auto& p = h.promise();
    if (!p.finished && p.wait == FrameTask::Wait::EndOfFrame && p.waitFrame <= frame_) resume(h);
  }
  reap();
}

void TaskScheduler::reap() {
  auto finished = [](FrameTask::Handle h) { return h.promise().finished; };
  std::vector<FrameTask::Handle> done;
  for (FrameTask::Handle h : tasks_)
    if (finished(h)) done.push_back(h);
  std::erase_if(tasks_, finished);
  for (FrameTask::Handle h : done) h.destroy();
}

void TaskScheduler::cancelOwnedBy(const SceneObject* owner) {
  std::vector<FrameTask::Handle> doomed;
  for (FrameTask::Handle h : tasks_)
    if (h.promise().owner == owner) doomed.push_back(h);
  std::erase_if(tasks_, [owner](FrameTask::Handle h) { return h.promise().owner == owner; });
  for (FrameTask::Handle h : doomed) h.destroy();
}

void TaskScheduler::cancelAll() {
  std::vector<FrameTask::Handle> all = std::move(tasks_);
  tasks_.clear();
  for (FrameTask::Handle h : all) h.destroy();
}

bool TaskScheduler::wantsEveryFrame() const {
  return std::any_of(tasks_.begin(), tasks_.end(), [](FrameTask::Handle h) {
    const auto& p = h.promise();
    if (p.finished) return false;
    switch (p.wait) {
      case FrameTask::Wait::Seconds:
      case FrameTask::Wait::Task: return false;
      // A transfer's end wakes the loop itself, unless it ended before anyone waited.
      case FrameTask::Wait::Until: return p.untilEveryFrame || (p.until && p.until());
      default: return true;
    }
  });
}

double TaskScheduler::nextTimedWake() const {
  double earliest = std::numeric_limits<double>::infinity();
  for (FrameTask::Handle h : tasks_) {
    const auto& p = h.promise();
    if (!p.finished && p.wait == FrameTask::Wait::Seconds) earliest = std::min(earliest, p.resumeAt);
  }
  return earliest;
}

size_t TaskScheduler::running() const {
  return static_cast<size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](auto h) { return !h.promise().finished; }));
}

}  // namespace nocturo
