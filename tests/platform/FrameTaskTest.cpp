/*
 * Checks coroutine tasks that are owned by a component and resumed by the engine's frames. A task
 * runs at once up to its first wait, and after that continues in the frame and phase which that
 * wait names. Most tests record steps with their frame number and compare the whole sequence, so
 * both order and timing count. Others cover how a task ends: by finishing, by an exception, or
 * with the object that owns it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/FrameTask.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

namespace nocturo {
namespace {

class FrameTaskTest : public testing::EngineFixture {
 protected:
  // Records the frame and phase in which each step of a task ran.
  std::vector<std::string> trace;
  void mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(engine().frameCount())); }
};

// Writes to the same trace as the tasks, by reference, so that component phases and task steps
// form one sequence.
class Marker : public Component {
 public:
  explicit Marker(std::vector<std::string>& trace) : trace_(trace) {}
  void update() override { trace_.push_back("update@" + std::to_string(engine().frameCount())); }
  void lateUpdate() override { trace_.push_back("late@" + std::to_string(engine().frameCount())); }

 private:
  std::vector<std::string>& trace_;
};

TEST_F(FrameTaskTest, EachWaitResumesInItsFrameAndPhase) {
  // The captures live in the lambda object and not in the coroutine, so the lambda needs a name
  // and must outlive the task's last step. The same holds for the other capturing tasks here.
  auto task = [this]() -> FrameTask {
    mark("begin");
    co_await NextFrame{};
    mark("next");
    co_await EndOfFrame{};
    mark("end");
    co_await NextFrame{};
    mark("after-end");
  };
  SceneObject& o = scene().create("host");
  o.addComponent<Marker>(trace);
  frames(1);
  o.getComponent<Marker>()->startTask(task());
  frames(3);
  // begin@1 comes after late@1 because the task starts between frames. A NextFrame wait resumes
  // after the updates and before the late updates, an EndOfFrame wait after the late updates.
  EXPECT_EQ(trace, (std::vector<std::string>{"update@1", "late@1", "begin@1", "update@2", "next@2",
                                             "late@2", "end@2", "update@3", "after-end@3", "late@3",
                                             "update@4", "late@4"}));
}

// Between frames (a control tapped, a test) the end of the last frame has passed: the wait
// is for the end of the next one. Awaited again at an end of frame, it is the next end too.
TEST_F(FrameTaskTest, EndOfFrameWaitsBegunOutsideTheirFrameEndTheNextFrame) {
  auto task = [this]() -> FrameTask {
    mark("begin");
    co_await EndOfFrame{};
    mark("end");
    co_await EndOfFrame{};
    mark("end again");
  };
  SceneObject& o = scene().create("host");
  frames(1);
  o.addComponent<Marker>(trace).startTask(task());
  frames(3);
  // No update@1 appears, as the component was added after frame 1 had run.
  EXPECT_EQ(trace, (std::vector<std::string>{"begin@1", "update@2", "late@2", "end@2", "update@3",
                                             "late@3", "end again@3", "update@4", "late@4"}));
}

TEST_F(FrameTaskTest, WaitForSecondsResumesOnTheFrameThatReachesTheTime) {
  struct Case {
    double seconds;
    float frame;
    uint64_t resumedOn;
  };
  // Started in frame 1 at time 0.25; resumes once engine time ≥ 0.25 + seconds.
  const Case cases[] = {{0.5, 0.25f, 3}, {0.49, 0.25f, 3}, {0.51, 0.25f, 4}, {0, 0.25f, 2}, {2, 0.5f, 5}};
  // With 0.25 s frames, a wait of 0.51 is due at 0.76, which frame 3 (0.75) misses and frame 4
  // (1.0) reaches. With 0.5 s frames the start is at 0.5, so a wait of 2 is due at 2.5, in frame
  // 5. Even a wait of 0 costs one frame.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    // A new engine restarts the frame count and the clock, on which the expected frame numbers
    // rest.
    recreateEngine({});
    uint64_t resumed = 0;
    auto task = [&]() -> FrameTask {
      co_await WaitForSeconds{c.seconds};
      resumed = engine().frameCount();
    };
    SceneObject& o = scene().create("host");
    o.addComponent<Component>();
    frames(1, c.frame);
    o.getComponent<Component>()->startTask(task());
    frames(8, c.frame);
    EXPECT_EQ(resumed, c.resumedOn);
  }
}

TEST_F(FrameTaskTest, DestroyIsDeferredAndEndsTheOwnersTasks) {
  int steps = 0;
  auto task = [&]() -> FrameTask {
    for (;;) {
      ++steps;
      co_await NextFrame{};
    }
  };
  SceneObject& o = scene().create("doomed");
  o.addComponent<Component>().startTask(task());
  frames(2);
  // One step at the start and one in each of the two frames.
  EXPECT_EQ(steps, 3);
  scene().destroy(o);
  EXPECT_EQ(scene().find("doomed"), nullptr);  // gone from lookups at once
  frames(3);
  EXPECT_EQ(steps, 4);  // it ran in the frame of the destroy, then ended with its object
  EXPECT_EQ(engine().tasks().running(), 0u);
}

TEST_F(FrameTaskTest, AwaitingAnotherTaskResumesWhenItEnds) {
  auto inner = [this]() -> FrameTask {
    mark("inner-begin");
    co_await NextFrame{};
    co_await NextFrame{};
    mark("inner-end");
  };
  auto outer = [&, this]() -> FrameTask {
    mark("outer-begin");
    co_await inner();
    mark("outer-end");
  };
  SceneObject& o = scene().create("host");
  o.addComponent<Component>().startTask(outer());
  frames(4);
  // Frame 0 means that both tasks began before any frame had run. The outer task resumes in the
  // very frame in which the inner one ends, without a further wait.
  EXPECT_EQ(trace, (std::vector<std::string>{"outer-begin@0", "inner-begin@0", "inner-end@2", "outer-end@2"}));
}

TEST_F(FrameTaskTest, AwaitingATaskOfAnotherObjectThatIsDestroyedResumesTheWaiter) {
  auto forever = []() -> FrameTask {
    for (;;) co_await NextFrame{};
  };
  SceneObject& a = scene().create("a");
  SceneObject& b = scene().create("b");
  TaskHandle handle = b.addComponent<Component>().startTask(forever());
  bool resumed = false;
  auto waiter = [&]() -> FrameTask {
    co_await handle;
    resumed = true;
  };
  a.addComponent<Component>().startTask(waiter());
  frames(2);
  EXPECT_FALSE(resumed);
  // The awaited task would never finish by itself, so only the end of its owner can release the
  // waiter, which belongs to another object.
  scene().destroy(b);
  frames(2);
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(handle.done());
}

TEST_F(FrameTaskTest, AnEscapingExceptionEndsOnlyThatTask) {
  testing::LogCapture log;
  int survivor = 0;
  auto failing = []() -> FrameTask {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  };
  auto steady = [&]() -> FrameTask {
    for (;;) {
      ++survivor;
      co_await NextFrame{};
    }
  };
  SceneObject& o = scene().create("host");
  auto& c = o.addComponent<Component>();
  TaskHandle failed = c.startTask(failing());
  c.startTask(steady());
  frames(3);
  EXPECT_TRUE(failed.done());
  // One step at the start plus one in each of three frames: the failure in the first frame did not
  // stop its neighbour on the same component.
  EXPECT_EQ(survivor, 4);
  EXPECT_TRUE(log.contains("boom"));
}

TEST_F(FrameTaskTest, TasksInterleaveOnlyAtWaits) {
  std::string order;
  auto writer = [&](char c) -> FrameTask {
    for (int i = 0; i < 2; ++i) {
      order += c;
      order += c;
      co_await NextFrame{};
    }
  };
  SceneObject& o = scene().create("host");
  auto& c = o.addComponent<Component>();
  c.startTask(writer('a'));
  c.startTask(writer('b'));
  frames(2);
  // The first aabb is written by the two starts and the second by frame 1. In frame 2 both loops
  // end without writing.
  EXPECT_EQ(order, "aabbaabb");
}

}  // namespace
}  // namespace nocturo
