#include "platform/FrameWaits.hpp"

#include "platform/TaskScheduler.hpp"

namespace nocturo {

void NextFrame::await_suspend(FrameTask::Handle h) const {
  auto& p = h.promise();
  p.wait = FrameTask::Wait::NextFrame;
  p.waitFrame = p.scheduler->frame();
}

void WaitForSeconds::await_suspend(FrameTask::Handle h) const {
  auto& p = h.promise();
  p.wait = FrameTask::Wait::Seconds;
  p.waitFrame = p.scheduler->frame();
  // An absolute time: 1.5 seconds asked for at 12.0 gives 13.5.
  p.resumeAt = p.scheduler->time() + seconds;
}

void EndOfFrame::await_suspend(FrameTask::Handle h) const {
  auto& p = h.promise();
  p.wait = FrameTask::Wait::EndOfFrame;
  p.waitFrame = p.scheduler->frame();
}

void WaitUntil::await_suspend(FrameTask::Handle h) const {
  auto& p = h.promise();
  p.wait = FrameTask::Wait::Until;
  p.waitFrame = p.scheduler->frame();
  p.until = condition;
  p.untilEveryFrame = everyFrame;
}

}  // namespace nocturo
